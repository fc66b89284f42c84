/*
 * Lets the brain follow up the teleport between changeTime and endTime, asking at each check, and
 * ends its task afterwards.
 */
#include "game/combat/states/npc/NPCDashState.h"

#include "game/combat/FighterBrain.h"
#include "game/combat/NpcControl.h"

NPCDashState::NPCDashState(NpcControl& parent) : DashStateBase(parent), _parent(&parent) {}

void NPCDashState::CheckNextState() {
    FighterBrain* brain = _parent->aiControl.Get();
    if (!brain) return;
    if (_runStateTime > stateData.endTime) {
        brain->EndCurrentTask();
    } else if (_runStateTime > stateData.changeTime) {
        brain->DashAtkThinging();
    }
}

// Reruns the base entry without an exit first.
void NPCDashState::ResetDash() { DashStateBase::EnterState(); }
