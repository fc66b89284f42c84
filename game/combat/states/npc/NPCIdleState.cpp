/*
 * Plays the standing animation on entry, keeps the fighter turned to the opponent and asks the
 * brain at each check; without a brain it keeps standing.
 */
#include "game/combat/states/npc/NPCIdleState.h"

#include "game/combat/FighterBrain.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/NpcControl.h"

NPCIdleState::NPCIdleState(NpcControl& parent) : BasicState(StateID::IdleStateID), _parent(&parent) {}

void NPCIdleState::EnterState() { _parent->PlayAnimation(AnimationIndex::IDLE); }

void NPCIdleState::ExcuseState() { _parent->UpdateFacingEnemy(); }

void NPCIdleState::CheckNextState() {
    if (FighterBrain* brain = _parent->aiControl.Get()) brain->IdleStateThinking();
}
