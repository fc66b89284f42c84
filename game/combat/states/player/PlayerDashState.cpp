/*
 * Ends in idle after endTime, or re-enters itself between changeTime and endTime when teleport is
 * set and CanEnterState allows it.
 */
#include "game/combat/states/player/PlayerDashState.h"

#include "game/combat/PlayerControl.h"

PlayerDashState::PlayerDashState(PlayerControl& parent) : DashStateBase(parent), _parent(&parent) {}

void PlayerDashState::CheckNextState() {
    PlayerControl& p = *_parent;
    if (_runStateTime > stateData.endTime) {
        p.ChangeState(p.idleState.get());
    } else if (_runStateTime > stateData.changeTime && p.inputCtr->teleport && CanEnterState()) {
        p.ChangeState(this);
    }
}
