#pragma once

#include "game/combat/states/BasicState.h"

class PlayerControl;

// Blocking while BLOCK is held: no timer, no KI cost.
class PlayerBlockState final : public BasicState {
public:
    explicit PlayerBlockState(PlayerControl& parent);

    void EnterState() override;
    // A normal or hard hit was blocked: turn to the attacker.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void CheckNextState() override;

private:
    PlayerControl* _parent;
};
