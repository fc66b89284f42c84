#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match/InputHistory.h"

namespace engine {
class Text;
}

// The training room's input display: the player's last InputHistory::kCapacity inputs, newest
// on top, each with the frames it was held; and the damage counters: the last hit, the combo
// and the total the player's hits would have done to the dummy. Shown in training only; inputs
// are not fed while the game is paused (the pause screen's navigation is not a fight input).
class TrainingInputs : public engine::Component {
public:
    // The fight buttons it records, in the order a press of several is written.
    static constexpr const char* kButtons[] = {"ATK", "BLOCK", "KI", "CHARGE", "TELEPORT", "PUNCH", "DASK", "VORTHA"};

    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> damage;
    InputHistory history;

    void OnEnable() override;
    void Update() override;
    // The damage counters' text.
    static std::string DamageText(int lastHit, int comboHits, int comboDamage, int total);

private:
    bool training_ = false;
};
