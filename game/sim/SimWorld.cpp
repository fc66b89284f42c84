#include "game/sim/SimWorld.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/services/Services.h"
#include "game/content/GameContent.h"
#include "game/content/boot/BootScenes.h"
#include "game/core/SceneIndex.h"
#include "game/sim/SimFight.h"

namespace content {
namespace {

SimFightRecord RecordOf(const SimFightSetup& setup, const SimFightResult& result) {
    SimFightRecord record;
    record.setup = setup;
    record.result = result;
    record.npcAiRow = result.firstNpcAiRow;
    if (result.firstNpc >= 0) record.setup.match.npc = result.firstNpc;
    return record;
}

// What every fight starts from, in a fresh world or a reused one: a fresh run's preferences
// (what an earlier fight saved, stars, replays, unlocks, would change the next one), the
// controls let go and the fight's own random numbers.
void FreshRun(const SimFightSetup& setup) {
    engine::PlayerPrefs::DeleteAll();
    engine::VirtualInput::Reset();
    engine::Random::InitState(setup.seed);
}

}  // namespace

SimWorld::SimWorld() = default;

SimWorld::~SimWorld() { Close(); }

void SimWorld::Close() {
    if (!world_) return;
    world_.reset();
    engine::Services::ResetToDefaults();
    fights_ = 0;
}

SimFightRecord SimWorld::Play(const SimFightSetup& setup, const SimRunner::Prepare& prepare) {
    SimFightRecord record = world_ ? Again(setup) : Boot(setup, prepare);
    // A failed fight may have left its world anywhere: the next one boots a new world.
    if (!record.result.ok) Close();
    return record;
}

SimFightRecord SimWorld::Boot(const SimFightSetup& setup, const SimRunner::Prepare& prepare) {
    FreshRun(setup);
    world_ = std::make_unique<engine::World>();
    engine::InstallEngineSystems(*world_);
    InstallGame(*world_);
    if (prepare) prepare(*world_);
    // Where the clock stands as the main scene opens: the later fights start from there.
    bool seen = false;
    const std::uint64_t clock = world_->scenes().AddSceneLoaded([this, &seen](engine::Scene& scene) {
        if (seen || scene.buildIndex() != SceneIndex::MainScene) return;
        seen = true;
        mainSceneFrame_ = engine::Time::frameCount();
        mainSceneTime_ = engine::Time::timeAsDouble();
        mainSceneUnscaledTime_ = engine::Time::unscaledTimeAsDouble();
    });
    const SimFightResult result = SimFight::Run(*world_, setup);
    world_->scenes().RemoveSceneLoaded(clock);
    if (!seen) mainSceneFrame_ = 0;  // nothing to start the next fight from: it boots again
    ++fights_;
    return RecordOf(setup, result);
}

SimFightRecord SimWorld::Again(const SimFightSetup& setup) {
    if (mainSceneFrame_ < 1) {
        Close();
        return Boot(setup, {});
    }
    engine::World& world = *world_;
    // The last battle goes at once, with its fighters, effects, pools and sequences.
    world.DestroySceneObjects(world.scenes().GetActiveScene());
    FreshRun(setup);
    // The clock of a fresh boot the frame before its main scene opens (boot runs at time scale
    // 1, so the steps add up to the same seconds).
    engine::Time::Reset();
    for (std::int64_t frame = 1; frame < mainSceneFrame_; ++frame) engine::Time::BeginFrame();

    SimFightResult result;
    bool onTime = true;
    {
        // The fight's own hooks come before the renewed match rules' (as at boot, where the
        // rules' manager wakes after the fight is set up), so the main scene sees the quick
        // fight's match first.
        SimFight fight(world, setup);
        std::string error;
        if (!BootScenes::RenewRun(world, error)) {
            fight.Finish();
            result.error = error;
            return RecordOf(setup, result);
        }
        const std::uint64_t clock = world.scenes().AddSceneLoaded([this, &onTime](engine::Scene& scene) {
            if (scene.buildIndex() != SceneIndex::MainScene) return;
            onTime = engine::Time::frameCount() == mainSceneFrame_ && engine::Time::timeAsDouble() == mainSceneTime_ &&
                     engine::Time::unscaledTimeAsDouble() == mainSceneUnscaledTime_;
        });
        world.scenes().LoadScene(SceneIndex::MainScene);
        while (fight.Step()) {
        }
        result = fight.Finish();
        world.scenes().RemoveSceneLoaded(clock);
    }
    if (!onTime) {
        // The clock did not come out where boot had it: this fight is played again in a fresh
        // world rather than reported from a different start.
        engine::Log::Warning("sim: a reused world's clock differed from boot's; the fight is played in a fresh world");
        Close();
        return Boot(setup, {});
    }
    ++fights_;
    return RecordOf(setup, result);
}

}  // namespace content
