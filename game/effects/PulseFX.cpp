/*
 * Drives size and brightness from one sine wave over the age since spawning, so the two stay in
 * step.
 */
#include "game/effects/PulseFX.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeRenderer.h"

namespace {

constexpr float kTwoPi = 6.28318530718f;

}  // namespace

void PulseFX::Awake() {
    layers_.Collect(gameObject());
}

void PulseFX::OnSpawned() {
    age_ = 0.0f;
    started_ = false;
}

void PulseFX::Update() {
    // The base scale is read on the first Update after a spawn, so a size set in between becomes
    // the pulse's centre.
    if (!started_) {
        baseScale_ = transform().localScale();
        started_ = true;
    }
    age_ += engine::Time::deltaTime();
    const float wave = std::sin(age_ * frequency * kTwoPi);
    const float size = 1.0f + scaleAmplitude * wave;
    transform().SetLocalScale(glm::vec3(baseScale_.x * size, baseScale_.y * size, baseScale_.z));
    if (spinSpeed != 0.0f) {
        glm::vec3 euler = transform().localEulerAngles();
        euler.z += spinSpeed * engine::Time::deltaTime();
        transform().SetLocalEulerAngles(euler);
    }
    const float in = fadeIn > 0.0f ? std::clamp(age_ / fadeIn, 0.0f, 1.0f) : 1.0f;
    // The glow is dimmest when largest: with alphaAmplitude 0.3, wave 1 gives 0.7 and wave -1
    // gives 1.0, both times the fade-in.
    const float bright = in * (1.0f - alphaAmplitude * (0.5f + 0.5f * wave));
    layers_.SetBrightness(bright);
}
