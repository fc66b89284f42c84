#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/skills/BaseSkill.h"

// A thin beam laid out like the ultimate beam that only grows: it deals no hit of its own, but
// other skills' queries see its collider.
class FingerBeam final : public BaseSkill {
public:
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> midPoint;
    engine::Ref<engine::Transform> endPoint;
    float moveSpeed = 1.0f;                     // growth, world units per second
    // The pieces' sprites' pixel widths, taken as world units.
    float midSprWidth = 0.0f;
    float startSprWidth = 0.0f;
    float endSprWidth = 0.0f;
    engine::Ref<engine::SpriteRenderer> currentMaterial;  // the middle piece, tiled along the beam
    float currentDistance = 0.0f;
    float moveDirection = 1.0f;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;

    // The base rule; the first start also measures the pieces; every start resets the length.
    void StartSkill(SkillFighter* owner_) override;
    // Grows.
    void Update() override;

private:
    void ResetSkill();
    // Puts the tip and the collider at the current length.
    void Lay();

    bool measured_ = false;
};
