/*
 * Leaves a trail of pooled shapes where a body has been. RunGhostFx and StopGhostFx only switch
 * spawning on and off; Update goes on ageing and recolouring the parts, so a stopped trail still
 * fades out. Parts return to the pool on reaching destroyFrame or when the component is disabled.
 * Ages count updates rather than seconds and stand still while the time scale is zero.
 */
#include "game/effects/GhostEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/ShapeRenderer.h"
#include "game/data/GameConfig.h"

void GhostEffect::Start() {
    m_Trans = &transform();
    effectPool = engine::PoolManager::Get(GameConfig::EFFECT_POOL_NAME);
    alpha = color.a;
    parts_.reserve(static_cast<std::size_t>(destroyFrame));
    ghostList.reserve(static_cast<std::size_t>(destroyFrame));
}

void GhostEffect::RunGhostFx(engine::Color c) {
    color = c;
    isActive = true;
    alpha = c.a;
}

void GhostEffect::StopGhostFx() { isActive = false; }

void GhostEffect::SetSprSortingOrder(int order) { sortingOrder_ = order; }

void GhostEffect::Update() {
    if (engine::Time::timeScale() == 0.0f) return;
    // Ageing comes before spawning so that a new part is first drawn at age 0, with the full
    // alpha.
    AgeParts();
    if (isActive) {
        frameSpawm -= 1;
        if (frameSpawm <= 0) {
            // From 0 the counter drops to -1 and spawns at once; reset to 2, it then spawns on
            // every second update.
            frameSpawm = kSpawnInterval;
            SpawnPart();
        }
    }
    Retint();
}

void GhostEffect::OnDisable() { ReturnAll(); }

void GhostEffect::SpawnPart() {
    engine::SpawnPool* pool = effectPool.Get();
    engine::Transform* body = m_Trans.Get();
    if (!pool || !body || ghostPrefabs.empty() || !pool->HasPrefab(ghostPrefabs)) return;
    if (parts_.size() >= static_cast<std::size_t>(destroyFrame)) return;
    engine::GameObject* part = pool->Spawn(ghostPrefabs);
    if (!part) return;
    part->transform().SetPosition(body->position());
    part->transform().SetRotation(body->rotation());
    const glm::vec3 facing = body->lossyScale();
    glm::vec3 scale = part->transform().localScale();
    scale.x = facing.x < 0.0f ? -std::abs(scale.x) : std::abs(scale.x);
    part->transform().SetLocalScale(scale);
    parts_.push_back(Part{part, part->GetComponentInChildren<engine::ShapeRenderer>(), 0});
}

void GhostEffect::AgeParts() {
    engine::SpawnPool* pool = effectPool.Get();
    for (Part& part : parts_) {
        ++part.age;
        engine::GameObject* object = part.object.Get();
        if (part.age >= destroyFrame && object && pool && pool->IsSpawned(object)) pool->Despawn(object);
    }
    // Parts whose object no longer exists are dropped as well, whatever their age.
    parts_.erase(std::remove_if(parts_.begin(), parts_.end(),
                                [&](const Part& p) { return p.age >= destroyFrame || !p.object; }),
                 parts_.end());
}

void GhostEffect::Retint() {
    ghostList.clear();
    for (const Part& part : parts_) {
        engine::ShapeRenderer* shape = part.object ? part.shape.Get() : nullptr;
        if (!shape) continue;
        // With 15 frames of life this falls from 1 at age 0 to about 0.07 at age 14; AgeParts
        // removes a part at 15. Older parts also take the current colour.
        const float life = 1.0f - static_cast<float>(part.age) / static_cast<float>(destroyFrame);
        shape->SetColor(color.WithAlpha(alpha * life));
        shape->SetSortingOrder(sortingOrder_);
        ghostList.emplace_back(shape);
    }
}

void GhostEffect::ReturnAll() {
    engine::SpawnPool* pool = effectPool.Get();
    for (const Part& part : parts_) {
        engine::GameObject* object = part.object.Get();
        if (object && pool && pool->IsSpawned(object)) pool->Despawn(object);
    }
    parts_.clear();
    ghostList.clear();
}
