#pragma once

#include "engine/core/Component.h"

// A pooled effect that goes back to its pool by itself after its life time.
class AutoDestroyFX : public engine::Component {
public:
    float lifeTime = 1.0f;  // seconds

    // Asks the pool to take the instance back after lifeTime seconds.
    void OnSpawned() override;
};
