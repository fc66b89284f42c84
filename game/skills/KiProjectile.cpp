/*
 * Moves a projectile in a straight line and tests the way ahead with a ray before each step.
 * StartSkill supplies the hit record, Update hands a touch to the subclass's OnTouch, and that may
 * call Strike and ReturnToPool. The isCollider flag carries the touch over to OnDespawned, which
 * shows a spark only when it is set.
 */
#include "game/skills/KiProjectile.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/PoolManager.h"
#include "game/skills/SkillFighter.h"
#include "game/skills/HitboxArea.h"
#include "game/effects/FighterEffectSpam.h"

void KiProjectile::StartSkill(SkillFighter* owner_) {
    BaseSkill::StartSkill(owner_);
    // Cleared before the owner check, so a reused projectile started without an owner cannot deal
    // its previous owner's record.
    hitData = nullptr;
    hitSource_.reset();
    if (!owner_) return;
    hitSource_ = owner_->SkillHitSource();
    hitData = owner_->GetHitData(HitIndex());
    if (!hitData) {
        engine::Log::Errorf("{}: the fighter \"{}\" has no {} hit record; this projectile deals no hit",
                            gameObject().name(), owner_->gameObject().name(), HitDataIndexNameName(HitIndex()));
    }
}

void KiProjectile::GetDestroy() { ReturnToPool(); }

void KiProjectile::Awake() { _mTrans = &transform(); }

void KiProjectile::OnSpawned() {
    // Pooled objects are reused, so a touch from the last flight must not produce a spark on this
    // one.
    isCollider = false;
    engine::PoolManager::Despawn(&gameObject(), lifeTime);
}

void KiProjectile::OnDespawned() {
    if (!isCollider || !hitData || hitData->hitFx.empty() || !owner) return;
    FighterEffectSpam* effects = owner->SkillEffects();
    if (!effects) return;
    if (engine::Transform* spark = effects->SpawnPrefab(hitData->hitFx)) {
        spark->SetPosition(_mTrans->position());
    }
}

void KiProjectile::Update() {
    engine::Transform& trans = *_mTrans;
    const glm::vec3 right = trans.right();
    // At speed 500 and a frame of 0.02 s the step and the ray are both 10 units long.
    const glm::vec3 step = right * (moveSpeed * engine::Time::deltaTime());
    const glm::vec3 position = trans.position();
    const float stepLength = glm::length(step);
    // Only the stretch covered this frame is tested, so a paused blast tests nothing.
    if (stepLength > 0.0f) {
        const engine::RaycastHit2D touched = engine::Physics2D::Raycast(
            glm::vec2(position), glm::vec2(right), stepLength, targetMask);
        if (touched && touched.collider) {
            // Set before OnTouch, because OnTouch may return the projectile to the pool and
            // OnDespawned reads the flag.
            isCollider = true;
            OnTouch(touched);
        }
    }
    trans.SetPosition(position + step);
}

void KiProjectile::ReturnToPool() {
    // The check makes a second return harmless, as when two blasts meet and each one destroys the
    // other.
    if (engine::PoolManager::IsSpawned(&gameObject())) engine::PoolManager::Despawn(&gameObject());
}

void KiProjectile::Strike(const HitboxArea& area) {
    SkillFighter* victim = area.parent.Get();
    if (!victim || !hitData) return;
    victim->OnGetHit(*hitData, _mTrans->position());
}
