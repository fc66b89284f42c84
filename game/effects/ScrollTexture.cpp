/*
 * Works out the texture offset from the total engine time each frame, looking for a renderer on
 * its own object if none is set.
 */
#include "game/effects/ScrollTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void ScrollTexture::Awake() {
    if (!rend) rend = gameObject().GetComponent<engine::SpriteRenderer>();
}

void ScrollTexture::Update() {
    if (engine::SpriteRenderer* r = rend.Get()) {
        r->material().SetTextureOffset("_MainTex", glm::vec2(engine::Time::time() * scrollSpeed, 0.0f));
    }
}
