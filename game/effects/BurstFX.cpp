#include "game/effects/BurstFX.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeRenderer.h"

void BurstFX::Awake() {
    layers_.Collect(gameObject());
}

void BurstFX::OnSpawned() {
    age_ = 0.0f;
    started_ = false;
}

void BurstFX::Update() {
    // The spawner places and sizes the instance after the pool hands it out: the first frame
    // takes that pose as the base.
    if (!started_) {
        baseScale_ = transform().localScale();
        baseAngle_ = transform().localEulerAngles().z;
        started_ = true;
    }
    age_ += engine::Time::deltaTime();
    Apply(std::clamp(age_ / life, 0.0f, 1.0f));
}

void BurstFX::Apply(float progress) {
    const float grow = 1.0f - (1.0f - progress) * (1.0f - progress);
    const float size = startScale + (endScale - startScale) * grow;
    transform().SetLocalScale(glm::vec3(baseScale_.x * size, baseScale_.y * size, baseScale_.z));
    if (spinSpeed != 0.0f) transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, baseAngle_ + spinSpeed * age_));
    const float fade = 1.0f - std::pow(progress, fadePower);
    layers_.SetBrightness(fade);
}
