#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine
class BaseCharacter;

// The melee hit box ("ATK_COLLIDER"). The animation switches it on for the active frames of a
// strike; while on, it looks for the opponent every frame and deals at most one hit per
// activation, always to the attacker's registered opponent.
class CheckAtkCollider : public engine::Component {
public:
    engine::Ref<BaseCharacter> parent;
    engine::Ref<engine::BoxCollider2D> collider;
    engine::LayerMask opMask;  // what the hit box may touch
    engine::Ref<engine::Transform> _trans;
    bool isChecked = false;  // this activation has hit

    void Awake() override;
    // A new activation.
    void OnEnable() override;
    void Update() override;

private:
    void CheckHit();
};
