/*
 * Counts the block time down and ends the brain's task once it falls below zero. A blocked hit
 * lets the brain answer, and SetBlockTime can prolong the block.
 */
#include "game/combat/states/npc/NPCBlockState.h"

#include "engine/core/Time.h"
#include "game/combat/FighterBrain.h"
#include "game/data/SoundIndex.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/NpcControl.h"

NPCBlockState::NPCBlockState(NpcControl& parent) : BasicState(StateID::BlockStateID), _parent(&parent) {}

void NPCBlockState::EnterState() {
    _parent->PlaySound(SoundIndex::JUMP);
    _parent->PlayAnimation(AnimationIndex::BLOCK);
}

void NPCBlockState::ExcuseState() { blockTime -= engine::Time::deltaTime(); }

void NPCBlockState::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    _parent->ForceFacingEnemy();
    if (FighterBrain* brain = _parent->aiControl.Get()) brain->BlockStateThinking();
}

void NPCBlockState::CheckNextState() {
    if (blockTime < 0.0f) {
        if (FighterBrain* brain = _parent->aiControl.Get()) brain->EndCurrentTask();
    }
}

void NPCBlockState::SetBlockTime(float time) {
    // With 0.3 s left, a request for 0.5 raises it to 0.5, while 0.2 changes nothing.
    if (time > blockTime) blockTime = time;
}
