#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

// Scrolls a sprite's main texture sideways with the engine time (flowing energy, water).
class ScrollTexture : public engine::Component {
public:
    float scrollSpeed = 0.5f;  // texture widths per second
    engine::Ref<engine::SpriteRenderer> rend;

    void Awake() override;
    void Update() override;
};
