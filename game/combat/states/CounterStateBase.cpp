/*
 * Lunges forward in a counter stance and, once ReloadState is called, switches to a strike-back
 * that spawns projectiles and effects on a timetable. counterActive selects between the two
 * phases, and both measure time with _runStateTime. LoadData must have copied the form's record
 * first, as the speed, times and spawn lists come from it.
 */
#include "game/combat/states/CounterStateBase.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/data/SoundIndex.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/FighterMoveController2D.h"
#include "game/effects/FighterEffectSpam.h"
#include "game/effects/GhostEffect.h"

CounterStateBase::CounterStateBase(BaseCharacter& fighter) : BasicState(StateID::CounterStateID), fighter_(fighter) {}

void CounterStateBase::LoadData() {
    stateData = fighter_.currentPowerData().counterStateData;
    FighterEffectSpam* fx = fighter_.effectSpam.Get();
    if (!fx) return;
    // Registers each prefab with the effect spawner while loading, ahead of the strike-back that
    // needs it.
    for (const ParticleEffect& effect : stateData.particleFx) fx->AddNewPrefab(effect.prefab, kEffectPreload, kEffectLimit);
    for (const Projectile& shot : stateData.projectile) fx->AddNewPrefab(shot.prefab, kEffectPreload, kEffectLimit);
}

void CounterStateBase::EnterState() {
    // Stays set through the stance and the strike-back alike; only ExitState clears it.
    fighter_.canCounterAtk = true;
    fighter_.PlayAnimation(AnimationIndex::COUNTER_PREPARE);
    if (GhostEffect* ghost = fighter_.ghostEffect.Get()) ghost->RunGhostFx(fighter_.currentPowerData().ghostColor);
    fighter_.PlaySound(SoundIndex::COUNTER);
    counterActive = false;
    _runStateTime = 0.0f;
    spawnProjectileIndex = 0;
    spawnFXIndex = 0;
    _counterSpeed = stateData.spd;
    _counterDirection = fighter_.GetAtkDirection();
}

void CounterStateBase::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    counterActive = true;
    // The clock restarts so that every timeCreate counts from the strike-back and not from the
    // start of the stance.
    _runStateTime = 0.0f;
    fighter_.PlayAnimation(AnimationIndex::COUNTER);
    if (GhostEffect* ghost = fighter_.ghostEffect.Get()) ghost->StopGhostFx();
    fighter_.ForceFacingEnemy();
}

void CounterStateBase::ExcuseState() {
    const float dt = engine::Time::deltaTime();
    if (counterActive) {
        // Asked for again each frame, unlike the lunge, which keeps the direction taken on entry.
        const glm::vec2 direction = fighter_.GetAtkDirection();
        for (int i = 0; i < static_cast<int>(stateData.projectile.size()); ++i) {
            const Projectile& shot = stateData.projectile[static_cast<std::size_t>(i)];
            // The index marks the next shot to fire. With times 0.1 and 0.3, at 0.15 the first
            // shot fires and the index becomes 1, which shuts entry 0 out from then on; the second
            // waits until the clock passes 0.3. The list must be in ascending timeCreate order,
            // because a later entry that came due first would fire twice and the first one would
            // be skipped.
            if (shot.timeCreate < _runStateTime && spawnProjectileIndex <= i) {
                if (engine::Transform* instance = fighter_.SpawnAtOffset(shot, direction)) fighter_.StartSkillOn(*instance);
                // Advances even when nothing was spawned, so a failed spawn is not tried again.
                ++spawnProjectileIndex;
            }
        }
        for (int i = 0; i < static_cast<int>(stateData.particleFx.size()); ++i) {
            const ParticleEffect& effect = stateData.particleFx[static_cast<std::size_t>(i)];
            // Same scheme as the projectiles, with its own index so the two lists progress
            // independently.
            if (effect.timeCreate < _runStateTime && spawnFXIndex <= i) {
                fighter_.SpawnEffectAtOffset(effect, direction);
                ++spawnFXIndex;
            }
        }
    } else if (_runStateTime < stateData.moveTime) {
        if (FighterMoveController2D* mover = fighter_.moveHandler.Get()) mover->moveATK(_counterDirection * _counterSpeed * dt);
        _counterSpeed *= stateData.friction;
    } else if (GhostEffect* ghost = fighter_.ghostEffect.Get()) {
        ghost->StopGhostFx();
    }
    _runStateTime += dt;
}

void CounterStateBase::ExitState() {
    fighter_.canCounterAtk = false;
    if (GhostEffect* ghost = fighter_.ghostEffect.Get()) ghost->StopGhostFx();
}
