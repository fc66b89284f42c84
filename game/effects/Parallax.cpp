/*
 * Sets the texture offset afresh from the total engine time each frame, so no error builds up;
 * offset.y stays as set.
 */
#include "game/effects/Parallax.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void Parallax::Awake() {
    if (!renderer) renderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void Parallax::Update() {
    if (engine::SpriteRenderer* r = renderer.Get()) {
        r->material().SetMainTextureOffset(glm::vec2(engine::Time::time() * speed, offset.y));
    }
}
