/*
 * Moves the object every frame; moveDirection is not normalised, so its length also scales the
 * speed.
 */
#include "game/effects/AutoMoveFX.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void AutoMoveFX::Awake() { m_trans = &transform(); }

void AutoMoveFX::Update() {
    if (engine::Transform* t = m_trans.Get()) {
        t->SetPosition(t->position() + moveDirection * speed * engine::Time::deltaTime());
    }
}
