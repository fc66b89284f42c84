#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace content {

// A layer of an arena's backdrop that trails the camera: with factor 0 it stays in the world
// (the ground), with factor 1 it moves with the camera (the sky), in between it drifts more
// slowly the farther away it is meant to be. At the camera's rest position the layer sits where
// the arena placed it.
class ParallaxLayer : public engine::Component {
public:
    // How much of the camera's movement the layer follows, per axis.
    glm::vec2 factor{0.0f};
    // The camera position at which the layer sits at its authored place (world units).
    glm::vec2 cameraRest{0.0f};

    void Awake() override;
    void LateUpdate() override;

private:
    glm::vec3 authored_{0.0f};
};

}  // namespace content
