/*
 * Adds to its own angle, read once in Start, and writes all three world angles back every frame.
 */
#include "game/effects/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
    angle.y += engine::Time::deltaTime() * kDegreesPerSecond;
    transform().SetEulerAngles(angle);
}
