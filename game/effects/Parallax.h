#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

// Scrolls a background sprite's texture sideways with the engine time.
class Parallax : public engine::Component {
public:
    float speed = 0.5f;  // texture widths per second
    glm::vec2 offset{0.0f};
    engine::Ref<engine::SpriteRenderer> renderer;

    void Awake() override;
    void Update() override;
};
