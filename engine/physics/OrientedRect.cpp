#include "engine/physics/OrientedRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = 0.017453292519943295f;
// Unit-direction components below this run parallel to an axis (avoids 0 * inf in the slabs).
constexpr float kParallelEpsilon = 1e-8f;
// A quad clipped by four half-planes has at most eight corners; the spare room absorbs
// rounding that makes a nearly flat polygon look non-convex.
constexpr int kMaxClipVertices = 16;

struct Polygon {
    std::array<glm::vec2, kMaxClipVertices> v{};
    int count = 0;
};

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Keeps the part of the polygon where dot(p, normal) <= limit.
void ClipAgainst(const Polygon& in, glm::vec2 normal, float limit, Polygon& out) {
    out.count = 0;
    for (int i = 0; i < in.count; ++i) {
        const glm::vec2 a = in.v[static_cast<size_t>(i)];
        const glm::vec2 b = in.v[static_cast<size_t>((i + 1) % in.count)];
        const float da = glm::dot(a, normal) - limit;
        const float db = glm::dot(b, normal) - limit;
        if (da <= 0.f && out.count < kMaxClipVertices) out.v[static_cast<size_t>(out.count++)] = a;
        if (((da < 0.f && db > 0.f) || (da > 0.f && db < 0.f)) && out.count < kMaxClipVertices) {
            out.v[static_cast<size_t>(out.count++)] = a + (b - a) * (da / (da - db));
        }
    }
}

// The part of box a inside box b, in coordinates relative to b's centre (keeps precision far
// from the world origin).
Polygon Intersection(const OrientedRect& a, const OrientedRect& b) {
    Polygon poly;
    for (const glm::vec2& corner : a.Corners()) poly.v[static_cast<size_t>(poly.count++)] = corner - b.centre();
    const glm::vec2 axes[2] = {b.axisX(), b.axisY()};
    const float limits[2] = {b.halfExtents().x, b.halfExtents().y};
    Polygon scratch;
    for (int k = 0; k < 2; ++k) {
        ClipAgainst(poly, axes[k], limits[k], scratch);
        ClipAgainst(scratch, -axes[k], limits[k], poly);
    }
    return poly;
}

// Area centroid of a convex polygon; false when it is too thin to have one worth the name (a
// flat region scattered by rounding has a centroid anywhere along its length).
bool AreaCentroid(const Polygon& p, glm::vec2& centroid) {
    if (p.count < 3) return false;
    const glm::vec2 origin = p.v[0];
    float twiceArea = 0.f;
    float perimeter = 0.f;
    glm::vec2 weighted{0.f};
    for (int i = 0; i < p.count; ++i) {
        const glm::vec2 e1 = p.v[static_cast<size_t>(i)] - origin;
        const glm::vec2 e2 = p.v[static_cast<size_t>((i + 1) % p.count)] - origin;
        const float a = Cross(e1, e2);
        twiceArea += a;
        weighted += a * (e1 + e2);
        perimeter += glm::length(e2 - e1);
    }
    // A thin strip of width w and length L has area wL and perimeter about 2L.
    const float thickness = std::fabs(twiceArea) / perimeter;
    if (!(thickness > OrientedRect::kTouchSlop)) return false;
    centroid = origin + weighted / (3.f * twiceArea);
    return true;
}

// The middle of a flat region, from its extents along and across the axis it lies on.
glm::vec2 FlatMiddle(const Polygon& p, glm::vec2 across) {
    const glm::vec2 along{-across.y, across.x};
    float lo[2] = {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    float hi[2] = {-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (int i = 0; i < p.count; ++i) {
        const glm::vec2 v = p.v[static_cast<size_t>(i)];
        const float s[2] = {glm::dot(v, along), glm::dot(v, across)};
        for (int k = 0; k < 2; ++k) {
            lo[k] = std::min(lo[k], s[k]);
            hi[k] = std::max(hi[k], s[k]);
        }
    }
    return along * ((lo[0] + hi[0]) * 0.5f) + across * ((lo[1] + hi[1]) * 0.5f);
}

}  // namespace

OrientedRect::OrientedRect(glm::vec2 centre, glm::vec2 unitAxisX, glm::vec2 halfExtents)
    : centre_(centre), axisX_(unitAxisX), halfExtents_(glm::abs(halfExtents)), radius_(glm::length(halfExtents_)) {}

OrientedRect OrientedRect::FromCentreSizeAngle(glm::vec2 centre, glm::vec2 size, float angleDegrees) {
    const float r = angleDegrees * kRadiansPerDegree;
    return OrientedRect(centre, {std::cos(r), std::sin(r)}, size * 0.5f);
}

OrientedRect OrientedRect::Translated(glm::vec2 offset) const {
    return OrientedRect(centre_ + offset, axisX_, halfExtents_);
}

OrientedRect OrientedRect::Grown(float margin) const {
    return OrientedRect(centre_, axisX_, halfExtents_ + glm::vec2(margin));
}

std::array<glm::vec2, 4> OrientedRect::Corners() const {
    const glm::vec2 ex = axisX_ * halfExtents_.x;
    const glm::vec2 ey = axisY() * halfExtents_.y;
    return {centre_ - ex - ey, centre_ + ex - ey, centre_ + ex + ey, centre_ - ex + ey};
}

float OrientedRect::ProjectedRadius(glm::vec2 unitAxis) const {
    return halfExtents_.x * std::fabs(glm::dot(axisX_, unitAxis)) +
           halfExtents_.y * std::fabs(glm::dot(axisY(), unitAxis));
}

bool OrientedRect::Contains(glm::vec2 point) const {
    const glm::vec2 rel = point - centre_;
    return std::fabs(glm::dot(rel, axisX_)) <= halfExtents_.x && std::fabs(glm::dot(rel, axisY())) <= halfExtents_.y;
}

OrientedRect::RayHit OrientedRect::RaycastNear(glm::vec2 origin, glm::vec2 unitDirection, float maxDistance) const {
    const glm::vec2 toCentre = centre_ - origin;
    const glm::vec2 axes[2] = {axisX_, axisY()};
    const float localOrigin[2] = {-glm::dot(toCentre, axes[0]), -glm::dot(toCentre, axes[1])};
    const float localDir[2] = {glm::dot(unitDirection, axes[0]), glm::dot(unitDirection, axes[1])};
    const float half[2] = {halfExtents_.x, halfExtents_.y};
    if (std::fabs(localOrigin[0]) <= half[0] && std::fabs(localOrigin[1]) <= half[1]) return {};

    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int k = 0; k < 2; ++k) {
        if (std::fabs(localDir[k]) < kParallelEpsilon) {
            if (std::fabs(localOrigin[k]) > half[k]) return {};
            continue;
        }
        const float inv = 1.f / localDir[k];
        float t0 = (-half[k] - localOrigin[k]) * inv;
        float t1 = (half[k] - localOrigin[k]) * inv;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = k;
        }
        exit = std::min(exit, t1);
    }
    if (enterAxis < 0 || enter > exit || enter < 0.f || enter > maxDistance) return {};
    const glm::vec2 normal = localDir[enterAxis] > 0.f ? -axes[enterAxis] : axes[enterAxis];
    return {true, enter, normal};
}

OrientedRect::Overlap OrientedRect::OverlapNear(const OrientedRect& other) const {
    const glm::vec2 delta = centre_ - other.centre_;
    const glm::vec2 axes[4] = {axisX_, axisY(), other.axisX_, other.axisY()};
    Overlap result;
    result.depth = std::numeric_limits<float>::infinity();
    for (const glm::vec2& n : axes) {
        const float s = glm::dot(delta, n);
        const float depth = ProjectedRadius(n) + other.ProjectedRadius(n) - std::fabs(s);
        if (depth < -kTouchSlop) return {};
        if (depth < result.depth) {
            result.depth = depth;
            result.normal = s >= 0.f ? n : -n;
        }
    }
    result.overlaps = true;
    result.depth = std::max(result.depth, 0.f);
    return result;
}

OrientedRect::Sweep OrientedRect::SweepAgainst(const OrientedRect& other, glm::vec2 unitDirection,
                                                 float maxDistance) const {
    // Cheap rejection: the path of the bounding circle misses the other's bounding circle.
    const glm::vec2 delta = centre_ - other.centre_;
    const float reachBoth = radius_ + other.radius_;
    const float along = -glm::dot(delta, unitDirection);
    const bool behind = along < -reachBoth;
    const bool beyond = along - reachBoth > maxDistance;
    const bool aside = std::fabs(Cross(unitDirection, delta)) > reachBoth;
    if (behind | beyond | aside) return {};

    // The boxes touch at travel t when, on every axis of either box, the gap between the
    // projected centres is at most the sum of the projected radii: one interval of t per axis.
    const glm::vec2 axes[4] = {axisX_, axisY(), other.axisX_, other.axisY()};
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    glm::vec2 normal{0.f};
    for (const glm::vec2& n : axes) {
        const float reach = ProjectedRadius(n) + other.ProjectedRadius(n);
        const float s = glm::dot(delta, n);
        const float v = glm::dot(unitDirection, n);
        if (std::fabs(v) < kParallelEpsilon) {
            if (std::fabs(s) > reach) return {};
            continue;
        }
        float t0 = (-reach - s) / v;
        float t1 = (reach - s) / v;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            normal = v > 0.f ? -n : n;
        }
        exit = std::min(exit, t1);
    }
    if (enter > exit || exit < 0.f || enter > maxDistance || enter < 0.f) return {};
    return {true, enter, normal};
}

glm::vec2 OrientedRect::ContactPoint(const OrientedRect& other) const {
    glm::vec2 centroid;
    if (AreaCentroid(Intersection(*this, other), centroid)) return other.centre_ + centroid;
    // Touching boxes share only an edge or a corner: take the thin sliver the slop allows and
    // its middle along the axis on which the boxes meet.
    const Polygon sliver = Intersection(Grown(kTouchSlop), other.Grown(kTouchSlop));
    if (sliver.count == 0) return (centre_ + other.centre_) * 0.5f;
    const Overlap meeting = Grown(kTouchSlop).OverlapWith(other);
    return other.centre_ + FlatMiddle(sliver, meeting.overlaps ? meeting.normal : axisX_);
}

}  // namespace engine
