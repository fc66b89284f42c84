#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/effects/FxLayers.h"

// A light that lives while it is shown (auras, charge glows): it breathes in size and
// brightness and may turn slowly.
class PulseFX : public engine::Component {
public:
    float frequency = 3.0f;       // pulses per second
    float scaleAmplitude = 0.08f; // share of the size
    float alphaAmplitude = 0.3f;  // share of the brightness
    float spinSpeed = 0.0f;       // degrees per second about z
    float fadeIn = 0.15f;         // seconds to full brightness after it is shown

    // Takes note of the effect's shapes and their own transparency.
    void Awake() override;
    void OnSpawned() override;
    void Update() override;

private:
    FxLayers layers_;
    glm::vec3 baseScale_{1.0f};
    float age_ = 0.0f;
    bool started_ = false;
};
