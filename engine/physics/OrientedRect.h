#pragma once

#include <array>

#include <glm/vec2.hpp>

namespace engine {

/// A rectangle in the world plane: a centre, a unit x axis and half extents along its own x and
/// y axes (the y axis is the x axis turned a quarter turn counter-clockwise). Boxes are closed
/// sets: a point on an edge is inside, and boxes closer than kTouchSlop count as touching.
class OrientedRect {
public:
    /// Gap under which two boxes count as touching, so rotated boxes that share an edge still
    /// touch after rounding; world units.
    static constexpr float kTouchSlop = 1e-3f;

    /// A ray's first contact with the outside of a box.
    struct RayHit {
        bool hit = false;
        float distance = 0.f;      // along the unit direction, from the origin
        glm::vec2 normal{0.f};     // the face entered, pointing back at the ray
    };

    /// Whether two boxes touch, and along which axis they are least deep in each other.
    struct Overlap {
        bool overlaps = false;
        glm::vec2 normal{0.f};     // unit; pushing this box along it separates it from the other
        float depth = 0.f;         // how far this box would have to move along normal; world units
    };

    /// Where a box moving in a straight line first touches another.
    struct Sweep {
        bool hit = false;
        float distance = 0.f;      // travel along the unit direction until the boxes touch
        glm::vec2 normal{0.f};     // unit; the axis the boxes meet along, pointing at the mover
    };

    /// A point box at the origin.
    OrientedRect() = default;
    /// A box from its centre, unit x axis and half extents (negative half extents count as positive).
    OrientedRect(glm::vec2 centre, glm::vec2 unitAxisX, glm::vec2 halfExtents);
    /// A box from its centre, full size and counter-clockwise rotation in degrees.
    static OrientedRect FromCentreSizeAngle(glm::vec2 centre, glm::vec2 size, float angleDegrees);

    glm::vec2 centre() const { return centre_; }
    glm::vec2 axisX() const { return axisX_; }
    glm::vec2 axisY() const { return {-axisX_.y, axisX_.x}; }
    glm::vec2 halfExtents() const { return halfExtents_; }
    /// Radius of the circle around the centre that holds the whole box.
    float boundingRadius() const { return radius_; }
    /// The same box moved by an offset.
    OrientedRect Translated(glm::vec2 offset) const;
    /// The same box with every edge pushed out by a margin (world units).
    OrientedRect Grown(float margin) const;
    /// The four corners, counter-clockwise.
    std::array<glm::vec2, 4> Corners() const;

    /// True when the point lies inside or on the edge.
    bool Contains(glm::vec2 point) const;
    /// A ray from origin along a unit direction, at most maxDistance long. A ray that starts
    /// inside the box (edge included) never hits it.
    RayHit Raycast(glm::vec2 origin, glm::vec2 unitDirection, float maxDistance) const {
        // The bounding circle rejects most boxes; inline, in one branch (each condition alone is
        // a coin flip for the branch predictor).
        const glm::vec2 toCentre = centre_ - origin;
        const float along = toCentre.x * unitDirection.x + toCentre.y * unitDirection.y;
        const float aside = unitDirection.x * toCentre.y - unitDirection.y * toCentre.x;
        const bool behind = along < -radius_;
        const bool beyond = along - radius_ > maxDistance;
        const bool wide = (aside > radius_) | (aside < -radius_);
        if (behind | beyond | wide) return {};
        return RaycastNear(origin, unitDirection, maxDistance);
    }
    /// Separating-axis test against another box; touching counts.
    Overlap OverlapWith(const OrientedRect& other) const {
        // Boxes whose bounding circles are apart cannot touch; inline, as most pairs are apart.
        const glm::vec2 delta = centre_ - other.centre_;
        const float reach = radius_ + other.radius_ + kTouchSlop;
        if (delta.x * delta.x + delta.y * delta.y > reach * reach) return {};
        return OverlapNear(other);
    }
    /// This box moving along a unit direction for at most maxDistance against a box at rest.
    /// Boxes that already touch give no sweep; test OverlapWith first.
    Sweep SweepAgainst(const OrientedRect& other, glm::vec2 unitDirection, float maxDistance) const;
    /// A point on the region the two boxes share: the centroid of their intersection polygon,
    /// which lies inside both boxes. When they only touch it is the middle of the touching
    /// edge or the touching corner. Meaningful only when OverlapWith reports an overlap.
    glm::vec2 ContactPoint(const OrientedRect& other) const;

private:
    /// The exact ray test, for rays that pass near enough.
    RayHit RaycastNear(glm::vec2 origin, glm::vec2 unitDirection, float maxDistance) const;
    /// The separating-axis test proper, for boxes near enough.
    Overlap OverlapNear(const OrientedRect& other) const;
    /// Half the extent of this box projected onto a unit axis.
    float ProjectedRadius(glm::vec2 unitAxis) const;

    glm::vec2 centre_{0.f};
    glm::vec2 axisX_{1.f, 0.f};
    glm::vec2 halfExtents_{0.f};
    float radius_ = 0.f;
};

}  // namespace engine
