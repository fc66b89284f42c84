#include "game/combat/states/npc/NPCNormalMoveState.h"

#include "game/ai/AIControl.h"
#include "game/combat/NpcControl.h"

NPCNormalMoveState::NPCNormalMoveState(NpcControl& parent) : NormalMoveStateBase(parent), _parent(&parent) {}

void NPCNormalMoveState::CheckNextState() {
    if (_runStateTime > stateData.endTime) {
        if (AIControl* brain = _parent->aiControl.Get()) brain->NormalMoveThinging();
    }
}

void NPCNormalMoveState::ResetMove() {
    isLeftHand = !isLeftHand;
    Fire();
}

glm::vec2 NPCNormalMoveState::SkillDirection() const { return _parent->GetSkillDirection(); }
