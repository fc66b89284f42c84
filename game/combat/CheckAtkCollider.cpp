/*
 * Casts the hit box where it stands: each frame its world centre, size and rotation go into a
 * BoxCast of zero distance against opMask, and a contact point goes to the owner's hitOpponent.
 * isChecked then ends the casting until OnEnable clears it.
 */
#include "game/combat/CheckAtkCollider.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/BaseCharacter.h"

void CheckAtkCollider::Awake() {
    parent = gameObject().GetComponentInParent<BaseCharacter>();
    collider = gameObject().GetComponent<engine::BoxCollider2D>();
    _trans = &transform();
}

void CheckAtkCollider::OnEnable() { isChecked = false; }

void CheckAtkCollider::Update() {
    // A failing check (a form without the record of this strike) loses this frame's hit only.
    try {
        CheckHit();
    } catch (const std::exception& e) {
        engine::Log::Warningf("{}: melee hit check failed: {}", gameObject().name(), e.what());
    }
}

void CheckAtkCollider::CheckHit() {
    if (isChecked) return;
    const engine::BoxCollider2D* box = collider.Get();
    BaseCharacter* owner = parent.Get();
    if (!box || !owner) return;
    const glm::vec3 scale = transform().lossyScale();
    // A mirrored body gives a negative scale, hence the abs: size (40, 20) at scale (-1, 1) stays
    // (40, 20).
    const glm::vec2 size = glm::abs(box->size() * glm::vec2(scale.x, scale.y));
    const glm::vec3 centre = transform().position();
    const float angle = transform().eulerAngles().z;
    const engine::RaycastHit2D hit =
        engine::Physics2D::BoxCast(glm::vec2(centre.x, centre.y), size, angle, glm::vec2(0.0f), 0.0f, opMask);
    if (!hit) return;
    // Set before the call, so nothing hitOpponent sets off can strike again in this activation.
    isChecked = true;
    owner->hitOpponent(glm::vec3(hit.point, 0.0f));
}
