#pragma once

#include <cstdint>
#include <memory>

#include "game/sim/SimRunner.h"

namespace engine {
class World;
}

namespace content {

// A world that plays one fight after another: booted once, with its menu canvas, loading screen,
// sound bank and everything else boot makes, then reset between fights instead of built again.
// Each fight starts as a fresh world's would: the preferences of a fresh run, the controls let
// go, the random numbers from the fight's seed, a new player profile and match rules, the
// previous battle and everything in it gone, and the game clock standing where a fresh boot has
// it when the main scene opens. The records are those SimRunner::PlayFresh gives for the same
// set-ups. The first fight boots the world as PlayFresh does.
class SimWorld {
public:
    SimWorld();
    ~SimWorld();
    SimWorld(const SimWorld&) = delete;
    SimWorld& operator=(const SimWorld&) = delete;

    // Plays one fight; the record is PlayFresh's for this set-up. `prepare` runs on a newly
    // booted world only, before its fight is set up (SimRunner::PlayFresh's hook).
    SimFightRecord Play(const SimFightSetup& setup, const SimRunner::Prepare& prepare = {});
    // Fights played in the current world (0 before the first; a failed fight starts over).
    int fightsInWorld() const { return fights_; }

private:
    SimFightRecord Boot(const SimFightSetup& setup, const SimRunner::Prepare& prepare);
    SimFightRecord Again(const SimFightSetup& setup);
    void Close();

    std::unique_ptr<engine::World> world_;
    int fights_ = 0;
    // The game clock when the main scene opened in the booted fight: the frame it opened in and
    // the seconds then, scaled and unscaled.
    std::int64_t mainSceneFrame_ = 0;
    double mainSceneTime_ = 0.0;
    double mainSceneUnscaledTime_ = 0.0;
};

}  // namespace content
