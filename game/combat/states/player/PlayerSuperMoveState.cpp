/*
 * Returns to idle after the dash, choosing the limit afresh at each check: endAtkTime after a hit,
 * endMoveTime otherwise.
 */
#include "game/combat/states/player/PlayerSuperMoveState.h"

#include "game/combat/PlayerControl.h"

PlayerSuperMoveState::PlayerSuperMoveState(PlayerControl& parent) : SuperMoveStateBase(parent), _parent(&parent) {}

void PlayerSuperMoveState::CheckNextState() {
    const float end = _isHitOP ? stateData.endAtkTime : stateData.endMoveTime;
    if (_runStateTime > end) _parent->ChangeState(_parent->idleState.get());
}
