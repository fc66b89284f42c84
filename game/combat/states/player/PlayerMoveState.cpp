/*
 * Drives the fighter from the stick and reads the buttons in a fixed priority, guard first,
 * falling back to idle when no button it reads is set and the stick is neutral. The beam, the
 * counter and the strong dash are not read here, so they start from idle.
 */
#include "game/combat/states/player/PlayerMoveState.h"

#include "game/combat/FighterMoveController2D.h"
#include "game/combat/PlayerControl.h"

PlayerMoveState::PlayerMoveState(PlayerControl& parent) : MoveStateBase(parent), _parent(&parent) {}

void PlayerMoveState::EnterState() {
    // Takes over the mover's current velocity so that the motion continues; without a mover the
    // previous value stays.
    if (FighterMoveController2D* mover = _parent->moveHandler.Get()) _velocity = mover->velocity;
}

void PlayerMoveState::ExcuseState() {
    const InputManager& in = *_parent->inputCtr;
    MoveToward(glm::vec2(in.moveX, in.moveY));
}

void PlayerMoveState::CheckNextState() {
    PlayerControl& p = *_parent;
    const InputManager& in = *p.inputCtr;
    if (in.blockHold) {
        p.ChangeState(p.blockState.get());
    } else if (in.charge) {
        p.ChangeState(p.chargeEnergyState.get());
    } else if (in.ki) {
        if (p.normalMoveState->CanEnterState()) {
            p.ChangeState(p.normalMoveState.get());
        } else {
            p.RefuseForKi(p.currentPowerData().normalMoveData.kiCost);
        }
    } else if (in.attack) {
        p.ChangeState(p.atkComboState[0].get());
    } else if (in.teleport) {
        if (p.dashState->CanEnterState()) {
            p.ChangeState(p.dashState.get());
        } else {
            p.RefuseForKi(p.currentPowerData().dashStateData.kiCost);
        }
    } else if (in.isStickNeutral()) {
        p.ChangeState(p.idleState.get());
    }
}
