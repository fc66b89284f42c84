/*
 * Faces the opponent while standing and turns input into the next state. CheckNextState is a
 * priority chain in which the first input found set wins: guard beats charge, charge beats the
 * beam, and movement comes last. A KI move that cannot be entered leaves the fighter in idle and
 * passes its cost to RefuseForKi.
 */
#include "game/combat/states/player/PlayerIdleState.h"

#include "game/combat/AnimationIndex.h"
#include "game/combat/PlayerControl.h"

PlayerIdleState::PlayerIdleState(PlayerControl& parent) : BasicState(StateID::IdleStateID), _parent(&parent) {}

void PlayerIdleState::EnterState() { _parent->PlayAnimation(AnimationIndex::IDLE); }

void PlayerIdleState::ExcuseState() { _parent->UpdateFacingEnemy(); }

void PlayerIdleState::CheckNextState() {
    PlayerControl& p = *_parent;
    const InputManager& in = *p.inputCtr;
    if (in.blockHold) {
        p.ChangeState(p.blockState.get());
    } else if (in.charge) {
        p.ChangeState(p.chargeEnergyState.get());
    } else if (in.vortha) {
        if (p.ultimateMoveState->CanEnterState()) {
            p.ChangeState(p.ultimateMoveState.get());
        } else {
            p.RefuseForKi(p.currentPowerData().ultimateMoveData.kiCost);
        }
    } else if (in.punch) {
        p.ChangeState(p.counterState.get());
    } else if (in.dask) {
        p.ChangeState(p.superMoveState.get());
    } else if (in.ki) {
        if (p.normalMoveState->CanEnterState()) {
            p.ChangeState(p.normalMoveState.get());
        } else {
            p.RefuseForKi(p.currentPowerData().normalMoveData.kiCost);
        }
    } else if (in.attack) {
        p.ChangeState(p.atkComboState[0].get());
    } else if (in.isStickNeutral()) {
        // Teleport counts here just with a neutral stick; a tilted stick starts the move state,
        // which reads teleport itself.
        if (in.teleport) {
            if (p.dashState->CanEnterState()) {
                p.ChangeState(p.dashState.get());
            } else {
                p.RefuseForKi(p.currentPowerData().dashStateData.kiCost);
            }
        }
    } else {
        p.ChangeState(p.moveState.get());
    }
}
