#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match/InputHistory.h"

namespace engine {
class Text;
}

// The training room's input display: the player's last InputHistory::kCapacity inputs, newest
// on top, each with the frames it was held. Shown in training only, and not fed while the game
// is paused (the pause screen's navigation is not a fight input).
class TrainingInputs : public engine::Component {
public:
    // The fight buttons it records, in the order a press of several is written.
    static constexpr const char* kButtons[] = {"ATK", "BLOCK", "KI", "CHARGE", "TELEPORT", "PUNCH", "DASK", "VORTHA"};

    engine::Ref<engine::Text> label;
    InputHistory history;

    void OnEnable() override;
    void Update() override;

private:
    bool training_ = false;
};
