#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/effects/FxLayers.h"

// A one-shot flash of light: from the moment the pool hands it out, the effect grows from its
// start size to its end size, turns, and fades out over its life. Its shapes keep their own
// colours; only their transparency follows the fade.
class BurstFX : public engine::Component {
public:
    float life = 0.3f;                // seconds
    float startScale = 0.4f;          // times the spawned size
    float endScale = 1.2f;
    float fadePower = 1.5f;           // higher: bright for longer, then a quick fade
    float spinSpeed = 0.0f;           // degrees per second about z

    // Takes note of the effect's shapes and their own transparency.
    void Awake() override;
    void OnSpawned() override;
    void Update() override;

private:
    void Apply(float progress);

    FxLayers layers_;
    glm::vec3 baseScale_{1.0f};
    float age_ = 0.0f;
    float baseAngle_ = 0.0f;
    bool started_ = false;
};
