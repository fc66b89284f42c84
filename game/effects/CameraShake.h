#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

// Shakes the camera it sits on: a random offset and a slight roll that fade out; frozen while
// the game is paused.
class CameraShake : public engine::Component {
public:
    static constexpr float kShakeDuration = 0.3f;       // seconds
    static constexpr float kShortShakeDuration = 0.15f; // seconds
    static constexpr float kAmountDecay = 2.0f;         // amount lost per second

    engine::Ref<engine::Transform> camTransform;
    float shakeDuration = 0.0f;
    float shakeAmount = 0.0f;
    float maxShakeAmount = 0.7f;
    glm::vec3 originalPos{0.0f};

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // A full shake.
    void Shake();
    // A short shake at half strength.
    void ShakeShort();
};
