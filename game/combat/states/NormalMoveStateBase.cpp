/*
 * Sends one energy blast for each call of Fire. LoadData copies the current form's data and
 * registers both prefabs; Fire pays, then rewinds the timer and the two spawn flags. ExcuseState
 * releases the flash and the blast as their times pass, and leaving the state swaps the hand.
 */
#include "game/combat/states/NormalMoveStateBase.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/data/SoundIndex.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/BaseCharacter.h"
#include "game/effects/FighterEffectSpam.h"

NormalMoveStateBase::NormalMoveStateBase(BaseCharacter& fighter)
    : BasicState(StateID::NormalMoveStateID), fighter_(fighter) {}

void NormalMoveStateBase::LoadData() {
    stateData = fighter_.currentPowerData().normalMoveData;
    if (FighterEffectSpam* fx = fighter_.effectSpam.Get()) {
        fx->AddNewPrefab(stateData.projectile.prefab, kProjectilePreload, kProjectileLimit);
        fx->AddNewPrefab(stateData.particleFx.prefab, kMuzzlePreload, kMuzzleLimit);
    }
}

bool NormalMoveStateBase::CanEnterState() { return fighter_.KI() >= stateData.kiCost; }

void NormalMoveStateBase::EnterState() { Fire(); }

void NormalMoveStateBase::Fire() {
    // The cost is not tested again here, so CanEnterState has to be asked first.
    fighter_.SetKI(fighter_.KI() - stateData.kiCost);
    fighter_.ForceFacingEnemy();
    fighter_.PlaySound(SoundIndex::NORMAL_SKILL);
    fighter_.PlayAnimation(isLeftHand ? AnimationIndex::NORMAL_SKILL_0 : AnimationIndex::NORMAL_SKILL_1);
    isSpawnParticle = false;
    isSpawnProjectile = false;
    _runStateTime = 0.0f;
}

glm::vec2 NormalMoveStateBase::SkillDirection() const { return fighter_.GetOpDirection(); }

void NormalMoveStateBase::ExcuseState() {
    _runStateTime += engine::Time::deltaTime();
    // Each flag limits its spawn to one per Fire; a long frame may pass both times and release
    // both, flash first.
    if (!isSpawnParticle && _runStateTime > stateData.particleFx.timeCreate) {
        isSpawnParticle = true;
        fighter_.SpawnEffectAtOffset(stateData.particleFx, SkillDirection());
    }
    if (!isSpawnProjectile && _runStateTime > stateData.projectile.timeCreate) {
        isSpawnProjectile = true;
        // The direction is read at spawn time, not on entry. A null result still uses up the flag,
        // so the blast is not retried.
        if (engine::Transform* blast = fighter_.SpawnAtOffset(stateData.projectile, SkillDirection())) {
            fighter_.StartSkillOn(*blast);
        }
    }
}

void NormalMoveStateBase::ExitState() { isLeftHand = !isLeftHand; }
