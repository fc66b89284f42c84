#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// Spins its object about the y axis at 100 degrees per second (a turning coin, a rotating sign).
class Rotate : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100.0f;

    glm::vec3 angle{0.0f};  // degrees

    void Start() override;
    void Update() override;
};
