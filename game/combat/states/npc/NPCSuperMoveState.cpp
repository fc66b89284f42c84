/*
 * Hands control back to the brain when the dash ends: a hit waits for endAtkTime and
 * StrongAtkThinging, a miss ends the task after endMoveTime.
 */
#include "game/combat/states/npc/NPCSuperMoveState.h"

#include "game/combat/FighterBrain.h"
#include "game/combat/NpcControl.h"

NPCSuperMoveState::NPCSuperMoveState(NpcControl& parent) : SuperMoveStateBase(parent), _parent(&parent) {}

void NPCSuperMoveState::CheckNextState() {
    FighterBrain* brain = _parent->aiControl.Get();
    if (!brain) return;
    if (_isHitOP) {
        if (_runStateTime > stateData.endAtkTime) brain->StrongAtkThinging();
    } else if (_runStateTime > stateData.endMoveTime) {
        brain->EndCurrentTask();
    }
}
