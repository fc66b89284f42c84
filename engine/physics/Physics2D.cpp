/*
 * Answers ray, overlap and box-cast queries by walking one shared list of registered colliders
 * from front to back. Each query skips colliders that the layer mask excludes or that await
 * destruction, leaves the geometry to OrientedRect, and packs what it finds into RaycastHit2D
 * values. The list holds raw pointers, so a collider must be unregistered before it dies, and the
 * list must not change while a query walks it.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/OrientedRect.h"

namespace engine {
namespace {

// Directions shorter than this have no meaningful heading; world units.
constexpr float kMinDirectionLength = 1e-6f;

bool Sees(const BoxCollider2D& collider, LayerMask mask) {
    const GameObject& object = collider.gameObject();
    return mask.Contains(object.layer()) && !object.destroyPending();
}

RaycastHit2D MakeHit(BoxCollider2D* collider, glm::vec2 point, glm::vec2 normal, float distance) {
    RaycastHit2D hit;
    hit.collider = Ref<BoxCollider2D>(collider);
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.hit = true;
    return hit;
}

}  // namespace

void Physics2D::Register(BoxCollider2D* collider) {
    // Room for a battle's fighters, pooled skills and effects at once, so enabling one in a
    // fight does not grow the list.
    if (colliders_.capacity() == 0) colliders_.reserve(kExpectedColliders);
    colliders_.push_back(collider);
}

// Erasing keeps the order of the remaining colliders, which decides ties between equal distances.
// A pointer that is not listed changes nothing.
void Physics2D::Unregister(BoxCollider2D* collider) { std::erase(colliders_, collider); }

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
    const float length = glm::length(direction);
    // The comparisons are negated so that a NaN length or distance also ends here; `length <=
    // kMinDirectionLength` would let NaN through.
    if (!(length > kMinDirectionLength) || !(distance >= 0.f)) return {};
    const glm::vec2 dir = direction / length;

    BoxCollider2D* best = nullptr;
    OrientedRect::RayHit bestHit;
    float reach = distance;  // shrinks to the nearest hit so far: farther boxes are cut early
    for (BoxCollider2D* collider : colliders_) {
        if (!Sees(*collider, mask)) continue;
        const OrientedRect::RayHit h = collider->worldBox().Raycast(origin, dir, reach);
        // The strict comparison lets the collider registered first win a tie, since a box at
        // exactly `reach` still reports a hit. With hits at 5, 3 and 3, the second is kept.
        if (h.hit && (!best || h.distance < bestHit.distance)) {
            best = collider;
            bestHit = h;
            reach = h.distance;
        }
    }
    if (!best) return {};
    return MakeHit(best, origin + dir * bestHit.distance, bestHit.normal, bestHit.distance);
}

std::size_t Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask,
                                  std::vector<RaycastHit2D>& results) {
    results.clear();
    const float length = glm::length(direction);
    if (!(length > kMinDirectionLength) || !(distance >= 0.f)) return 0;
    const glm::vec2 dir = direction / length;

    for (BoxCollider2D* collider : colliders_) {
        if (!Sees(*collider, mask)) continue;
        const OrientedRect::RayHit h = collider->worldBox().Raycast(origin, dir, distance);
        if (!h.hit) continue;
        // Inserting after every hit of equal distance keeps ties in registry order.
        const auto at = std::upper_bound(results.begin(), results.end(), h.distance,
                                         [](float d, const RaycastHit2D& r) { return d < r.distance; });
        // With hits at 2 and 5 listed, a new one at 2 goes in before the 5 and so lands second.
        results.insert(at, MakeHit(collider, origin + dir * h.distance, h.normal, h.distance));
    }
    return results.size();
}

std::size_t Physics2D::OverlapBoxAll(glm::vec2 centre, glm::vec2 size, float angleDegrees, LayerMask mask,
                                     std::vector<RaycastHit2D>& results) {
    results.clear();
    const OrientedRect query = OrientedRect::FromCentreSizeAngle(centre, size, angleDegrees);
    for (BoxCollider2D* collider : colliders_) {
        if (!Sees(*collider, mask)) continue;
        const OrientedRect& box = collider->worldBox();
        const OrientedRect::Overlap overlap = query.OverlapWith(box);
        if (!overlap.overlaps) continue;
        // The query is the box asking, so the normal pushes it away from the collider. Results
        // stay in registry order, as every distance is 0.
        results.push_back(MakeHit(collider, query.ContactPoint(box), overlap.normal, 0.f));
    }
    return results.size();
}

RaycastHit2D Physics2D::BoxCast(glm::vec2 centre, glm::vec2 size, float angleDegrees, glm::vec2 direction,
                                float distance, LayerMask mask) {
    if (!(distance >= 0.f)) return {};
    const OrientedRect query = OrientedRect::FromCentreSizeAngle(centre, size, angleDegrees);
    const float length = glm::length(direction);
    // Without a usable heading or any distance to travel, `dir` stays zero, which avoids a
    // division by zero and leaves only the overlap test below.
    const bool moving = length > kMinDirectionLength && distance > 0.f;
    const glm::vec2 dir = moving ? direction / length : glm::vec2(0.f);

    BoxCollider2D* best = nullptr;
    OrientedRect bestBox;
    float bestDistance = distance;
    glm::vec2 bestNormal{0.f};
    for (BoxCollider2D* collider : colliders_) {
        if (!Sees(*collider, mask)) continue;
        const OrientedRect& box = collider->worldBox();
        // This must come before the sweep: SweepAgainst reports no hit for boxes that already
        // overlap, so the cast would pass through them.
        const OrientedRect::Overlap overlap = query.OverlapWith(box);
        if (overlap.overlaps) {
            // Nothing comes nearer than where the box starts.
            best = collider;
            bestBox = box;
            bestDistance = 0.f;
            bestNormal = overlap.normal;
            // Stopping here drops any sweep hit found earlier in the walk; among several boxes
            // touched at the start, the first registered wins.
            break;
        }
        if (!moving) continue;
        const OrientedRect::Sweep sweep = query.SweepAgainst(box, dir, bestDistance);
        if (sweep.hit && (!best || sweep.distance < bestDistance)) {
            best = collider;
            bestBox = box;
            bestDistance = sweep.distance;
            bestNormal = sweep.normal;
        }
    }
    if (!best) return {};
    // The contact is worked out once, for the winner, with the query moved to where it touches. A
    // 2 by 2 box at (0, 0) cast along +x at an equal box at (5, 0) travels 3, and the touching
    // edge at x = 4 gives the point (4, 0).
    const glm::vec2 point = query.Translated(dir * bestDistance).ContactPoint(bestBox);
    return MakeHit(best, point, bestNormal, bestDistance);
}

}  // namespace engine
