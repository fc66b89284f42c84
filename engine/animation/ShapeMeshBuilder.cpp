/*
 * Turns a closed outline into an indexed triangle mesh with a colour per vertex. Build cleans the
 * points, rejects shapes without area and makes the rest counter-clockwise, because the convexity
 * test, ear clipping and outward normals all depend on that direction. After the remaining checks
 * it appends the outline ring, then the fill: a fan around a centre for convex shapes, ear
 * clipping for concave ones. Both parts share one vertex and one index array, so fill indices are
 * offset by the number of ring vertices.
 */
#include "engine/animation/ShapeMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// Longest edge of a curved outline, world units: fine enough for a fighter filling a portrait.
constexpr float kMaxCurveSegment = 1.1f;
constexpr int kMinEllipseSegments = 14;
constexpr int kMaxEllipseSegments = 56;
constexpr int kMinCornerSegments = 2;
constexpr int kMaxCornerSegments = 10;
// Points closer than this (world units) are the same point; corners flatter than this are straight.
constexpr float kSamePoint = 1e-4f;
constexpr float kStraightCorner = 1e-6f;
// A mitred outline corner longer than this many outline widths is bevelled instead (hair spikes).
constexpr float kMiterLimit = 2.2f;
// Indices are 16-bit, so a mesh may hold at most 65535 vertices.
constexpr std::size_t kMaxMeshVertices = std::numeric_limits<std::uint16_t>::max();

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum: positive for counter-clockwise points, negative for clockwise ones. The unit
// square (0,0), (1,0), (1,1), (0,1) sums to 0 + 1 + 1 + 0 = 2, giving an area of 1.
float SignedArea(const std::vector<glm::vec2>& p) {
    float twice = 0.f;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) twice += Cross(p[i], p[(i + 1) % n]);
    return 0.5f * twice;
}

// Drops repeated points and points on a straight line between their neighbours.
std::vector<glm::vec2> Clean(std::span<const glm::vec2> in) {
    std::vector<glm::vec2> p;
    for (glm::vec2 q : in) {
        if (p.empty() || glm::distance(p.back(), q) > kSamePoint) p.push_back(q);
    }
    while (p.size() > 1 && glm::distance(p.front(), p.back()) <= kSamePoint) p.pop_back();
    bool removed = true;
    // Removing a point gives its neighbours new edges, so the scan starts again after each removal
    // until a full pass finds nothing to drop.
    while (removed && p.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const glm::vec2 prev = p[(i + p.size() - 1) % p.size()], next = p[(i + 1) % p.size()];
            const glm::vec2 e1 = p[i] - prev, e2 = next - p[i];
            // Scaling by both edge lengths makes this a limit on the sine of the turn, independent
            // of the shape's size. The dot product test keeps the tip of a spike that folds
            // straight back, where the cross product is also near zero.
            if (std::fabs(Cross(e1, e2)) <= kStraightCorner * glm::length(e1) * glm::length(e2) &&
                glm::dot(e1, e2) > 0.f) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                break;
            }
        }
    }
    return p;
}

// True only when each segment's ends lie strictly on opposite sides of the other; segments that
// merely touch or lie on one line do not count.
bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    return ((d1 > 0.f) != (d2 > 0.f)) && ((d3 > 0.f) != (d4 > 0.f)) && d1 != 0.f && d2 != 0.f &&
           d3 != 0.f && d4 != 0.f;
}

bool SelfCrossing(const std::vector<glm::vec2>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Starting at i + 2 skips the next edge, which shares a corner with edge i.
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    }
    return false;
}

// Counter-clockwise polygon: convex when no corner turns right.
bool IsConvex(const std::vector<glm::vec2>& p) {
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        if (Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) < 0.f) return false;
    }
    return true;
}

// Requires a counter-clockwise convex polygon; a point exactly on an edge counts as inside.
bool InsideConvex(const std::vector<glm::vec2>& p, glm::vec2 q) {
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        if (Cross(p[(i + 1) % n] - p[i], q - p[i]) < 0.f) return false;
    }
    return true;
}

// Area-weighted centroid, which for a convex polygon lies inside it however unevenly the points
// are spread. It divides by six times the signed area, so the area must not be zero; Build has
// rejected that case before calling.
glm::vec2 Centroid(const std::vector<glm::vec2>& p) {
    glm::vec2 sum{0.f};
    float twice = 0.f;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const float w = Cross(p[i], p[(i + 1) % n]);
        sum += (p[i] + p[(i + 1) % n]) * w;
        twice += w;
    }
    return sum / (3.f * twice);
}

bool InTriangle(glm::vec2 q, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(b - a, q - a) >= 0.f && Cross(c - b, q - b) >= 0.f && Cross(a - c, q - c) >= 0.f;
}

// Ear clipping of a simple counter-clockwise polygon; false if it finds no ear (not simple).
bool EarClip(const std::vector<glm::vec2>& p, std::uint16_t base, std::vector<std::uint16_t>& out) {
    std::vector<std::size_t> left(p.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
    // Each round cuts off one corner, so n points give n - 2 triangles: five points lose two ears
    // and the last three form the third triangle.
    while (left.size() > 3) {
        bool clipped = false;
        for (std::size_t k = 0; k < left.size(); ++k) {
            const std::size_t ia = left[(k + left.size() - 1) % left.size()], ib = left[k],
                              ic = left[(k + 1) % left.size()];
            const glm::vec2 a = p[ia], b = p[ib], c = p[ic];
            // Right-turning and flat corners cannot be ears of a counter-clockwise polygon.
            if (Cross(b - a, c - b) <= 0.f) continue;
            bool blocked = false;
            for (std::size_t other : left) {
                if (other == ia || other == ib || other == ic) continue;
                // Points on the triangle's border block it too, since InTriangle accepts zero
                // cross products.
                if (InTriangle(p[other], a, b, c)) { blocked = true; break; }
            }
            if (blocked) continue;
            for (std::size_t v : {ia, ib, ic}) out.push_back(static_cast<std::uint16_t>(base + v));
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
            break;
        }
        if (!clipped) return false;
    }
    for (std::size_t v : left) out.push_back(static_cast<std::uint16_t>(base + v));
    return true;
}

// Picks the fill colour of a vertex. For a linear gradient the constructor projects the outline
// onto the gradient direction and keeps the extremes, so the blend spans exactly the shape. It
// keeps a reference to the style, which must outlive it.
class Colourer {
public:
    Colourer(const ShapeStyle& s, const std::vector<glm::vec2>& outline) : style_(s) {
        if (s.gradient == ShapeStyle::Gradient::Linear) {
            dir_ = {std::cos(s.gradientAngle * kPi / 180.f), std::sin(s.gradientAngle * kPi / 180.f)};
            lo_ = std::numeric_limits<float>::max();
            hi_ = std::numeric_limits<float>::lowest();
            for (glm::vec2 q : outline) {
                lo_ = std::min(lo_, glm::dot(q, dir_));
                hi_ = std::max(hi_, glm::dot(q, dir_));
            }
        }
    }

    glm::vec4 At(glm::vec2 q) const {
        switch (style_.gradient) {
            case ShapeStyle::Gradient::None: return style_.fill;
            case ShapeStyle::Gradient::Linear: {
                // With projections from 2 to 6, a point at 3 gets t = 0.25, a quarter of the way
                // to gradientColor. The guard avoids dividing by zero when the range is empty.
                const float t = hi_ > lo_ ? (glm::dot(q, dir_) - lo_) / (hi_ - lo_) : 0.f;
                return glm::mix(style_.fill, style_.gradientColor, t);
            }
            case ShapeStyle::Gradient::Radial:
                // The fan runs from the centre to the edge, so this is reached at every edge point.
                return style_.fill;
        }
        return style_.fill;
    }

private:
    const ShapeStyle& style_;
    glm::vec2 dir_{1.f, 0.f};
    float lo_ = 0.f, hi_ = 0.f;
};

// Outward is to the right of travel on a counter-clockwise outline: a bottom edge running along +x
// gives (0, -1). The two points must differ, as a zero-length edge cannot be normalized; Clean
// sees to that.
glm::vec2 OutwardNormal(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 e = glm::normalize(to - from);
    return {e.y, -e.x};
}

void AddOutline(const std::vector<glm::vec2>& p, const ShapeStyle& style, ShapeMesh& mesh) {
    const std::size_t n = p.size();
    const float w = style.outlineWidth;
    const auto inner = static_cast<std::uint16_t>(mesh.vertices.size());
    for (glm::vec2 q : p) mesh.vertices.push_back({q, style.outline});
    // Each corner has one outer point (mitred) or two (bevelled): first and last of the corner.
    std::vector<std::uint16_t> firstOuter(n), lastOuter(n);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 n1 = OutwardNormal(p[(i + n - 1) % n], p[i]);
        const glm::vec2 n2 = OutwardNormal(p[i], p[(i + 1) % n]);
        const glm::vec2 sum = n1 + n2;
        const float sumLength = glm::length(sum);
        // Distance from the corner to the mitre tip, w divided by the cosine of half the turn. A
        // square corner gives about 1.41w and is mitred; a 30 degree spike gives about 3.86w and
        // is bevelled. Opposite normals have no usable sum, so they yield 0 and also take the
        // bevel branch.
        const float miter = sumLength > kSamePoint ? w / glm::dot(sum / sumLength, n1) : 0.f;
        firstOuter[i] = static_cast<std::uint16_t>(mesh.vertices.size());
        if (sumLength > kSamePoint && miter > 0.f && miter <= kMiterLimit * w) {
            mesh.vertices.push_back({p[i] + sum / sumLength * miter, style.outline});
            lastOuter[i] = firstOuter[i];
        } else {
            mesh.vertices.push_back({p[i] + n1 * w, style.outline});
            mesh.vertices.push_back({p[i] + n2 * w, style.outline});
            lastOuter[i] = static_cast<std::uint16_t>(firstOuter[i] + 1);
            // The bevel triangle closes the wedge between the two outer points, which the edge
            // quads below leave open.
            for (std::uint16_t v : {static_cast<std::uint16_t>(inner + i), firstOuter[i], lastOuter[i]}) {
                mesh.indices.push_back(v);
            }
        }
    }
    // Each edge becomes a quad from the last outer point of its start corner to the first outer
    // point of its end corner; both were offset along this edge's normal or lie on the mitre.
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const auto pi = static_cast<std::uint16_t>(inner + i), pj = static_cast<std::uint16_t>(inner + j);
        for (std::uint16_t v : {pi, lastOuter[i], firstOuter[j], pi, firstOuter[j], pj}) mesh.indices.push_back(v);
    }
}

// A circle of diameter 10 has a perimeter near 31.4, and 31.4 / 1.1 rounds up to 29 segments,
// within the ellipse limits of 14 and 56.
int CurveSegments(float arcLength, int lo, int hi) {
    return std::clamp(static_cast<int>(std::ceil(arcLength / kMaxCurveSegment)), lo, hi);
}

}  // namespace

std::vector<glm::vec2> ShapeMeshBuilder::EllipseOutline(float width, float height) {
    const float rx = 0.5f * width, ry = 0.5f * height;
    // Ramanujan's approximation of the perimeter.
    const float perimeter = kPi * (3.f * (rx + ry) - std::sqrt((3.f * rx + ry) * (rx + 3.f * ry)));
    const int segments = CurveSegments(perimeter, kMinEllipseSegments, kMaxEllipseSegments);
    std::vector<glm::vec2> p;
    p.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float t = 2.f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        p.push_back({rx * std::cos(t), ry * std::sin(t)});
    }
    return p;
}

std::vector<glm::vec2> ShapeMeshBuilder::RoundedRectOutline(float width, float height, float radius) {
    const float hx = 0.5f * width, hy = 0.5f * height;
    const float r = std::clamp(radius, 0.f, std::min(hx, hy));
    if (r <= kSamePoint) return {{hx, -hy}, {hx, hy}, {-hx, hy}, {-hx, -hy}};
    const int segments = CurveSegments(0.5f * kPi * r, kMinCornerSegments, kMaxCornerSegments);
    const glm::vec2 centres[4] = {{hx - r, -hy + r}, {hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}};
    std::vector<glm::vec2> p;
    for (int corner = 0; corner < 4; ++corner) {
        // Corners run from bottom right counter-clockwise, each sweeping a quarter turn from here.
        // Both arc ends are included, so the straight sides arise between one corner's last point
        // and the next one's first.
        const float start = -0.5f * kPi + 0.5f * kPi * static_cast<float>(corner);
        for (int i = 0; i <= segments; ++i) {
            const float t = start + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            p.push_back(centres[corner] + r * glm::vec2{std::cos(t), std::sin(t)});
        }
    }
    return p;  // a capsule's straight sides have length 0: Build drops the repeated points
}

ShapeMeshResult ShapeMeshBuilder::Build(std::span<const glm::vec2> outline, const ShapeStyle& style) {
    ShapeMeshResult result;
    std::vector<glm::vec2> p = Clean(outline);
    if (p.size() < 3) {
        result.error = "needs at least three distinct points";
        return result;
    }
    const float area = SignedArea(p);
    if (std::fabs(area) <= kSamePoint) {
        result.error = "has no area";
        return result;
    }
    if (area < 0.f) std::reverse(p.begin(), p.end());
    // This must come before the convexity test: a five-pointed star drawn in one stroke turns the
    // same way at every corner and would pass as convex.
    if (SelfCrossing(p)) {
        result.error = "outline crosses itself";
        return result;
    }
    const bool convex = IsConvex(p);
    const bool radial = style.gradient == ShapeStyle::Gradient::Radial;
    if (radial && !convex) {
        result.error = "radial shading needs a convex shape";
        return result;
    }
    // The fan's triangles all meet at this centre; from outside the shape some would flip and
    // cover area beyond the edge.
    if (radial && !InsideConvex(p, style.gradientCentre)) {
        result.error = "radial shading centre lies outside the shape";
        return result;
    }
    // Outline ring, fan centre and fill ring; concave fills have no centre.
    const std::size_t vertexCount = p.size() * (style.outlineWidth > 0.f ? 4 : 1) + 1;
    // The count is an upper bound: with an outline, each point needs one inner, up to two outer
    // and one fill vertex, so 16 points reserve 65. Checking it before any vertex is added keeps
    // the 16-bit casts from wrapping.
    if (vertexCount > kMaxMeshVertices) {
        result.error = "has too many points";
        return result;
    }
    ShapeMesh& mesh = result.mesh;
    if (style.outlineWidth > 0.f) AddOutline(p, style, mesh);
    const Colourer colour(style, p);
    // Taken after the ring is added, so that fill indices start at the first fill vertex. Edge
    // points are stored again because their fill colour differs from the ring's.
    const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    if (convex) {
        // Radial shading: the centre colour at the fan's centre, the fill all along the edge, so
        // a glow fades out evenly whatever the shape's proportions.
        const glm::vec2 centre = radial ? style.gradientCentre : Centroid(p);
        mesh.vertices.push_back({centre, radial ? style.gradientColor : colour.At(centre)});
        for (glm::vec2 q : p) mesh.vertices.push_back({q, colour.At(q)});
        const std::size_t n = p.size();
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t v : {std::size_t{0}, 1 + i, 1 + (i + 1) % n}) {
                mesh.indices.push_back(static_cast<std::uint16_t>(base + v));
            }
        }
    } else {
        for (glm::vec2 q : p) mesh.vertices.push_back({q, colour.At(q)});
        if (!EarClip(p, base, mesh.indices)) {
            // Resetting the whole result also discards the ring and any triangles clipped before
            // the failure.
            result = {};
            result.error = "outline crosses itself";
        }
    }
    return result;
}

}  // namespace engine
