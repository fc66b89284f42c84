/*
 * Waits out the blast's endTime and returns to idle; no input shortens or repeats it here.
 */
#include "game/combat/states/player/PlayerNormalMoveState.h"

#include "game/combat/PlayerControl.h"

PlayerNormalMoveState::PlayerNormalMoveState(PlayerControl& parent) : NormalMoveStateBase(parent), _parent(&parent) {}

void PlayerNormalMoveState::CheckNextState() {
    if (_runStateTime > stateData.endTime) _parent->ChangeState(_parent->idleState.get());
}
