/*
 * Jitters the camera around the local position captured when the component is enabled: Shake and
 * ShakeShort load a duration and an amount, and Update spends both before putting the camera back.
 */
#include "game/effects/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CameraShake::Awake() { camTransform = &transform(); }

void CameraShake::OnEnable() { originalPos = transform().localPosition(); }

void CameraShake::Update() {
    if (engine::Time::timeScale() == 0.0f) return;
    engine::Transform* cam = camTransform.Get();
    if (!cam) return;
    if (shakeDuration > 0.0f) {
        cam->SetLocalPosition(originalPos + engine::Random::insideUnitSphere() * shakeAmount);
        cam->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, engine::Random::value() * shakeAmount));
        const float dt = engine::Time::deltaTime();
        shakeDuration -= dt;
        // At the default strength a full shake fades from 0.7 to about 0.1, and a short one from
        // 0.35 to about 0.05.
        shakeAmount -= kAmountDecay * dt;
    } else if (shakeDuration < 0.0f || cam->localPosition() != originalPos) {
        // A duration that ran below zero is settled here on the next update; the position test
        // catches one that ended on exactly zero.
        shakeDuration = 0.0f;
        cam->SetLocalPosition(originalPos);
        cam->SetLocalEulerAngles(glm::vec3(0.0f));
    }
}

void CameraShake::Shake() {
    shakeDuration = kShakeDuration;
    shakeAmount = maxShakeAmount;
}

void CameraShake::ShakeShort() {
    shakeDuration = kShortShakeDuration;
    shakeAmount = maxShakeAmount * 0.5f;
}
