#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"

namespace engine {

/// What a physics query touched. A default one (hit false) means nothing was touched.
struct RaycastHit2D {
    Ref<BoxCollider2D> collider;  // the collider touched; a handle, so it reads empty once destroyed
    glm::vec2 point{0.f};         // world point of the contact
    glm::vec2 normal{0.f};        // unit normal of the contact, pointing from the collider back at the query
    float distance = 0.f;         // travel from the query's start to the contact; 0 for overlaps
    bool hit = false;

    /// True when something was touched.
    explicit operator bool() const { return hit; }
};

}  // namespace engine
