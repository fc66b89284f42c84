/*
 * Passes the player to the shared fallen state, nothing more.
 */
#include "game/combat/states/player/PlayerDeadState.h"

#include "game/combat/PlayerControl.h"

PlayerDeadState::PlayerDeadState(PlayerControl& parent) : DeadStateBase(parent), _parent(&parent) {}
