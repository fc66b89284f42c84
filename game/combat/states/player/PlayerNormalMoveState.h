/*
 * The shared base fires the blast; this side adds just the way out of it.
 */
#pragma once

#include "game/combat/states/NormalMoveStateBase.h"

class PlayerControl;

// The player's energy blast (KI).
class PlayerNormalMoveState final : public NormalMoveStateBase {
public:
    explicit PlayerNormalMoveState(PlayerControl& parent);

    void CheckNextState() override;

private:
    PlayerControl* _parent;
};
