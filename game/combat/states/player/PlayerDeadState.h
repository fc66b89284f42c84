/*
 * Ties the shared dead state to the player without overriding its behaviour.
 */
#pragma once

#include "game/combat/states/DeadStateBase.h"

class PlayerControl;

// The player's fallen fighter.
class PlayerDeadState final : public DeadStateBase {
public:
    explicit PlayerDeadState(PlayerControl& parent);

private:
    PlayerControl* _parent;
};
