/*
 * Gathers the triangles of one art layer and passes them to a shape renderer in a single call. The
 * shape methods add corners through Vertex and then index triples, so positions and colours stay
 * the same length and triangles keep the order of the calls. The measuring methods read the
 * finished lists, and ArenaBuilder uses them to choose between drawing triangles and a picture.
 */
#include "game/content/maps/ArenaMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/render/ShapeRenderer.h"

namespace content {
namespace {

constexpr float kTwoPi = 6.28318530718f;

}  // namespace

std::uint16_t ArenaMesh::Vertex(glm::vec2 p, engine::Color c) {
    // At 65535 vertices nothing more is added and the error is logged. The returned 0 is still a
    // valid index, so the caller's triangles never point past the list.
    if (positions_.size() >= std::numeric_limits<std::uint16_t>::max()) {
        engine::Log::Error("arena art: a layer has more vertices than one mesh holds; split the layer");
        return 0;
    }
    positions_.push_back(p);
    colors_.push_back(c);
    return static_cast<std::uint16_t>(positions_.size() - 1);
}

void ArenaMesh::Quad(glm::vec2 min, glm::vec2 max, engine::Color bottom, engine::Color top) {
    Quad(min, max, bottom, bottom, top, top);
}

void ArenaMesh::Quad(glm::vec2 min, glm::vec2 max, engine::Color bl, engine::Color br, engine::Color tr,
                     engine::Color tl) {
    const std::uint16_t a = Vertex(min, bl);
    const std::uint16_t b = Vertex({max.x, min.y}, br);
    const std::uint16_t c = Vertex(max, tr);
    const std::uint16_t d = Vertex({min.x, max.y}, tl);
    indices_.insert(indices_.end(), {a, b, c, a, c, d});
}

void ArenaMesh::Bands(float x0, float x1, const std::vector<std::pair<float, engine::Color>>& stops) {
    // Each pair of neighbouring stops makes one quad, so six stops give five; fewer than two give
    // nothing. The shared stop colours both sides of a join, which hides the seam.
    for (size_t i = 1; i < stops.size(); ++i) {
        Quad({x0, stops[i - 1].first}, {x1, stops[i].first}, stops[i - 1].second, stops[i].second);
    }
}

void ArenaMesh::Polygon(const std::vector<glm::vec2>& points, engine::Color color) {
    // Too few points leave the mesh untouched. Otherwise the triangles fan out from the first
    // point, which is why the outline must be convex: five points give three triangles.
    if (points.size() < 3) return;
    const std::uint16_t first = Vertex(points[0], color);
    std::uint16_t previous = Vertex(points[1], color);
    for (size_t i = 2; i < points.size(); ++i) {
        const std::uint16_t current = Vertex(points[i], color);
        indices_.insert(indices_.end(), {first, previous, current});
        previous = current;
    }
}

void ArenaMesh::Ellipse(glm::vec2 centre, glm::vec2 radii, engine::Color centreColor, engine::Color rimColor,
                        int segments) {
    const std::uint16_t middle = Vertex(centre, centreColor);
    const std::uint16_t firstRim = Vertex(centre + glm::vec2(radii.x, 0.0f), rimColor);
    std::uint16_t previous = firstRim;
    for (int i = 1; i <= segments; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const std::uint16_t current =
            i == segments ? firstRim
                          : Vertex(centre + glm::vec2(std::cos(angle) * radii.x, std::sin(angle) * radii.y), rimColor);
        indices_.insert(indices_.end(), {middle, previous, current});
        previous = current;
    }
}

void ArenaMesh::Ridge(const std::vector<glm::vec2>& tops, float base, engine::Color bottom, engine::Color top) {
    // Each span has its own four vertices. Two tops at the same x make a span of no width, which
    // is how a profile gets a vertical wall.
    for (size_t i = 1; i < tops.size(); ++i) {
        const glm::vec2 a = tops[i - 1];
        const glm::vec2 b = tops[i];
        const std::uint16_t bl = Vertex({a.x, base}, bottom);
        const std::uint16_t br = Vertex({b.x, base}, bottom);
        const std::uint16_t tr = Vertex(b, top);
        const std::uint16_t tl = Vertex(a, top);
        indices_.insert(indices_.end(), {bl, br, tr, bl, tr, tl});
    }
}

void ArenaMesh::Append(const ArenaMesh& other) {
    const size_t offset = positions_.size();
    // Checked before anything is copied, so the other mesh goes in whole or not at all.
    if (offset + other.positions_.size() > std::numeric_limits<std::uint16_t>::max()) {
        engine::Log::Error("arena art: a layer has more vertices than one mesh holds; split the layer");
        return;
    }
    positions_.insert(positions_.end(), other.positions_.begin(), other.positions_.end());
    colors_.insert(colors_.end(), other.colors_.begin(), other.colors_.end());
    for (const std::uint16_t index : other.indices_) indices_.push_back(static_cast<std::uint16_t>(index + offset));
}

bool ArenaMesh::opaque() const {
    // Looks just at vertices that triangles use; a mesh without triangles counts as opaque.
    return std::all_of(indices_.begin(), indices_.end(), [this](std::uint16_t i) { return colors_[i].a >= 1.0f; });
}

float ArenaMesh::coveredArea() const {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const glm::vec2 a = positions_[indices_[i]], b = positions_[indices_[i + 1]], c = positions_[indices_[i + 2]];
        // Half the cross product of two sides, made positive so that winding does not matter: (0,
        // 0), (4, 0), (0, 3) gives 6.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

float ArenaMesh::boundsAreaWithin(const engine::Rect& area) const {
    if (positions_.empty()) return 0.0f;
    glm::vec2 lo = positions_[0], hi = positions_[0];
    for (const glm::vec2& p : positions_) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    lo = glm::max(lo, area.min());
    hi = glm::min(hi, area.max());
    // Each side is clamped on its own: bounds that miss the area in both directions would
    // otherwise multiply two negatives into a positive area.
    return std::max(hi.x - lo.x, 0.0f) * std::max(hi.y - lo.y, 0.0f);
}

void ArenaMesh::ApplyTo(engine::ShapeRenderer& renderer) const {
    renderer.SetMesh(positions_, colors_, indices_);
}

}  // namespace content
