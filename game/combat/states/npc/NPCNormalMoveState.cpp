/*
 * Past the end time, further checks ask the fighter's brain what comes next, and ResetMove fires
 * again from the other hand without a state change.
 */
#include "game/combat/states/npc/NPCNormalMoveState.h"

#include "game/combat/FighterBrain.h"
#include "game/combat/NpcControl.h"

NPCNormalMoveState::NPCNormalMoveState(NpcControl& parent) : NormalMoveStateBase(parent), _parent(&parent) {}

void NPCNormalMoveState::CheckNextState() {
    if (_runStateTime > stateData.endTime) {
        if (FighterBrain* brain = _parent->aiControl.Get()) brain->NormalMoveThinging();
    }
}

void NPCNormalMoveState::ResetMove() {
    isLeftHand = !isLeftHand;
    Fire();
}

glm::vec2 NPCNormalMoveState::SkillDirection() const { return _parent->GetSkillDirection(); }
