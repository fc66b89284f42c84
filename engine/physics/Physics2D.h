#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

/// Queries over every enabled BoxCollider2D on an active object in the loaded scenes whose layer
/// is in the query's mask (objects waiting for their end-of-frame destroy are no longer seen).
/// Nothing moves here: the game moves its objects and asks where things are.
///
/// Contact points: for overlaps, the centroid of the region the two boxes share (inside both);
/// for boxes that only touch, the middle of the touching edge or the touching corner. Overlap
/// normals point from the collider towards the query box along the axis of least depth.
/// Results of equal distance come in the order the colliders were enabled. No query allocates
/// once the caller's result vector has grown to fit. Main thread only.
class Physics2D {
public:
    /// The length of a ray or cast with no limit.
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    /// The nearest collider the ray enters within `distance` along `direction` (any length but
    /// zero). A collider containing the origin is never reported, so a projectile does not see
    /// its own box. A zero direction or a negative distance touches nothing.
    static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = kUnlimited,
                                LayerMask mask = LayerMask::Everything());
    /// Every collider the ray enters, nearest first, written over `results`; returns the count.
    static std::size_t RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask,
                                  std::vector<RaycastHit2D>& results);
    /// Every collider touching the box of this full size, centre and counter-clockwise angle in
    /// degrees, with contact points, written over `results`; returns the count.
    static std::size_t OverlapBoxAll(glm::vec2 centre, glm::vec2 size, float angleDegrees, LayerMask mask,
                                     std::vector<RaycastHit2D>& results);
    /// The first collider the box touches while it moves `distance` along `direction`. A
    /// collider the box touches where it starts is hit at distance 0, so a zero distance or a
    /// zero direction is an overlap test that reports the first touching collider.
    static RaycastHit2D BoxCast(glm::vec2 centre, glm::vec2 size, float angleDegrees, glm::vec2 direction,
                                float distance, LayerMask mask);

private:
    friend class BoxCollider2D;

    static constexpr std::size_t kExpectedColliders = 1024;

    static void Register(BoxCollider2D* collider);
    static void Unregister(BoxCollider2D* collider);

    static inline std::vector<BoxCollider2D*> colliders_;
};

}  // namespace engine
