/*
 * Supplies the steps of the ultimate move that subclasses put in order. BeginMove pays and resets,
 * SpawnDueEffects and LaunchBeamWhenDue then compare _runStateTime with the times in the data, and
 * Push and LoseStruggle serve the beam struggle. Nothing here advances _runStateTime, so the
 * subclass must do it. Spawned objects that need returning are kept in two lists, which
 * ReturnKeptObjects empties at the end.
 */
#include "game/combat/states/UltimateMoveStateBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/SoundIndex.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/BaseCharacter.h"
#include "game/effects/CameraFxHandle.h"
#include "game/effects/FighterEffectSpam.h"
#include "game/combat/FightHud.h"
#include "game/skills/BaseSkill.h"

namespace {

// Room for every effect a move keeps, so a fight never grows the lists.
constexpr std::size_t kKeptCapacity = 16;

}  // namespace

UltimateMoveStateBase::UltimateMoveStateBase(BaseCharacter& fighter)
    : BasicState(StateID::UltimateMoveStateID), fighter_(fighter) {
    prepareFxSpawn.reserve(kKeptCapacity);
    auraFxSpawn.reserve(kKeptCapacity);
}

void UltimateMoveStateBase::LoadData() {
    // Copied before the pool is checked, so cost and timings are loaded even for a fighter without
    // one.
    stateData = fighter_.currentPowerData().ultimateMoveData;
    FighterEffectSpam* fx = fighter_.effectSpam.Get();
    if (!fx) return;
    for (const ParticleEffect& effect : stateData.prepareFx) fx->AddNewPrefab(effect.prefab, kEffectPreload, kEffectLimit);
    for (const ParticleEffect& effect : stateData.auraFx) fx->AddNewPrefab(effect.prefab, kEffectPreload, kEffectLimit);
    fx->AddNewPrefab(stateData.projectile.prefab, kBeamPreload, kBeamLimit);
}

bool UltimateMoveStateBase::CanEnterState() { return fighter_.KI() >= stateData.kiCost; }

void UltimateMoveStateBase::BeginMove(glm::vec3 direction) {
    fighter_.SetKI(fighter_.KI() - stateData.kiCost);
    fighter_.PlaySound(SoundIndex::FINAL_SKILL_CHARGE);
    fighter_.PlayAnimation(AnimationIndex::ULTIMATE_SKILL);
    atkDirection = direction;
    _runStateTime = 0.0f;
    spawnPrepareFxIndex = 0;
    spawnAuraFxIndex = 0;
    isSpawnProjectile = false;
    hitUltimateMove = false;
    // Drops the beam of the previous move, so Push does nothing until a new one is launched.
    superSkill.Reset();
}

void UltimateMoveStateBase::SpawnDueEffects() {
    const glm::vec2 direction(atkDirection.x, atkDirection.y);
    for (int i = 0; i < static_cast<int>(stateData.prepareFx.size()); ++i) {
        const ParticleEffect& effect = stateData.prepareFx[static_cast<std::size_t>(i)];
        // The index counts spawned effects, so the list must be in rising timeCreate order. With
        // times 0.2 and 0.5, at 0.3 s only entry 0 passes; the index becomes 1, which bars entry 0
        // from then on and still admits entry 1.
        if (effect.timeCreate < _runStateTime && spawnPrepareFxIndex <= i) {
            engine::Transform* instance = fighter_.SpawnEffectAtOffset(effect, direction);
            // Effects marked isAutoDestroy stay off the list, so the state never despawns them
            // itself.
            if (instance && !effect.isAutoDestroy) prepareFxSpawn.emplace_back(&instance->gameObject());
            ++spawnPrepareFxIndex;
        }
    }
    for (int i = 0; i < static_cast<int>(stateData.auraFx.size()); ++i) {
        const ParticleEffect& effect = stateData.auraFx[static_cast<std::size_t>(i)];
        if (effect.timeCreate < _runStateTime && spawnAuraFxIndex <= i) {
            engine::Transform* instance = fighter_.SpawnEffectAtOffset(effect, direction);
            if (instance && !effect.isAutoDestroy) auraFxSpawn.emplace_back(&instance->gameObject());
            ++spawnAuraFxIndex;
        }
    }
}

bool UltimateMoveStateBase::LaunchBeamWhenDue(bool shakeBeforeSpawn) {
    // The strict comparison means a beam timed at 0 still waits until some time has passed.
    if (isSpawnProjectile || !(stateData.projectile.timeCreate < _runStateTime)) return false;
    // Set before spawning, so a failed spawn is not tried again; the call still returns true.
    isSpawnProjectile = true;
    fighter_.PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
    CameraFxHandle* camera = CameraFxHandle::Current();
    if (shakeBeforeSpawn && camera) camera->ShakeShort();
    const glm::vec2 direction(atkDirection.x, atkDirection.y);
    if (engine::Transform* beam = fighter_.SpawnAtOffset(stateData.projectile, direction)) {
        superSkill = fighter_.StartSkillOn(*beam);
        // Kept with the auras because the charge-up list is emptied just below, which would take
        // the beam away at launch.
        if (!stateData.projectile.isAutoDestroy) auraFxSpawn.emplace_back(&beam->gameObject());
    }
    if (FighterEffectSpam* fx = fighter_.effectSpam.Get()) fx->DespawnPrefabs(prepareFxSpawn);
    // Emptied so that ReturnKeptObjects does not hand the same objects back a second time.
    prepareFxSpawn.clear();
    if (!shakeBeforeSpawn && camera) camera->ShakeShort();
    return true;
}

void UltimateMoveStateBase::Push() {
    if (BaseSkill* beam = superSkill.Get()) beam->OwnerPushSpeed(stateData.pushSpeed);
}

void UltimateMoveStateBase::LoseStruggle() {
    if (FightHud* gui = FightHud::Current()) gui->ShowPushButton(false);
    // The hit comes from the fighter's own table and has no direction; without such an entry only
    // the button is hidden.
    if (const HitData* lose = fighter_.GetHitData(HitDataIndexName::ULTIMATE_MOVE_LOSE)) {
        fighter_.OnGetHit(*lose, glm::vec3(0.0f));
    }
}

void UltimateMoveStateBase::ReturnKeptObjects() {
    if (FighterEffectSpam* fx = fighter_.effectSpam.Get()) {
        fx->DespawnPrefabs(auraFxSpawn);
        fx->DespawnPrefabs(prepareFxSpawn);
    }
    // Cleared even without a pool, so no old reference carries over into the next move.
    auraFxSpawn.clear();
    prepareFxSpawn.clear();
    superSkill.Reset();
}
