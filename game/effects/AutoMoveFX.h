#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

// Drifts its object along a direction at a constant speed.
class AutoMoveFX : public engine::Component {
public:
    glm::vec3 moveDirection{0.0f};
    float speed = 0.0f;  // world units per second
    engine::Ref<engine::Transform> m_trans;

    void Awake() override;
    void Update() override;
};
