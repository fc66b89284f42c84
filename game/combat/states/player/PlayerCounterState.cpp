/*
 * Picks the way out by one of two limits: endTime once counterActive is set, otherwise
 * counterTime, after which a held block button leads straight into the guard.
 */
#include "game/combat/states/player/PlayerCounterState.h"

#include "game/combat/PlayerControl.h"

PlayerCounterState::PlayerCounterState(PlayerControl& parent) : CounterStateBase(parent), _parent(&parent) {}

void PlayerCounterState::CheckNextState() {
    PlayerControl& p = *_parent;
    if (counterActive) {
        if (_runStateTime > stateData.endTime) p.ChangeState(p.idleState.get());
    } else if (_runStateTime > stateData.counterTime) {
        p.ChangeState(p.inputCtr->blockHold ? static_cast<BasicState*>(p.blockState.get()) : p.idleState.get());
    }
}
