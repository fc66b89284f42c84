/*
 * Keeps the guard up for as long as blockHold stays set and returns to idle at the first check
 * after its release.
 */
#include "game/combat/states/player/PlayerBlockState.h"

#include "game/data/SoundIndex.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/PlayerControl.h"

PlayerBlockState::PlayerBlockState(PlayerControl& parent) : BasicState(StateID::BlockStateID), _parent(&parent) {}

void PlayerBlockState::EnterState() {
    _parent->PlaySound(SoundIndex::JUMP);
    _parent->PlayAnimation(AnimationIndex::BLOCK);
}

void PlayerBlockState::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    // The reload data is ignored, since the turn needs nothing from it.
    _parent->ForceFacingEnemy();
}

void PlayerBlockState::CheckNextState() {
    if (!_parent->inputCtr->blockHold) _parent->ChangeState(_parent->idleState.get());
}
