/*
 * Feeds stick input into the shared movement and carries the current velocity over when the state
 * is entered.
 */
#pragma once

#include "game/combat/states/MoveStateBase.h"

class PlayerControl;

// Walking and flying with the stick.
class PlayerMoveState final : public MoveStateBase {
public:
    explicit PlayerMoveState(PlayerControl& parent);

    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;

private:
    PlayerControl* _parent;
};
