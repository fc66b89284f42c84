#include "game/combat/states/npc/NPCMoveState.h"

#include "game/combat/FighterBrain.h"
#include "game/combat/NpcControl.h"

namespace {

// The computer fighter's speed until its form's data is loaded, world units per second.
constexpr glm::vec2 kDefaultMoveSpeed{150.0f, 100.0f};

}  // namespace

NPCMoveState::NPCMoveState(NpcControl& parent) : MoveStateBase(parent), _parent(&parent) { moveSpeed = kDefaultMoveSpeed; }

void NPCMoveState::EnterState() {}

void NPCMoveState::ExcuseState() { MoveToward(moveDirection); }

void NPCMoveState::CheckNextState() {
    if (FighterBrain* brain = _parent->aiControl.Get()) brain->MoveStateThinking();
}
