#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {
class ShapeRenderer;
}

namespace content {

// Collects the triangles of one layer of an arena's procedural art (world units, y up) and hands
// them to a shape renderer as one mesh, so a whole layer of stars or windows is one draw.
class ArenaMesh {
public:
    // A rectangle with a vertical gradient.
    void Quad(glm::vec2 min, glm::vec2 max, engine::Color bottom, engine::Color top);
    // A rectangle with a colour per corner: bottom-left, bottom-right, top-right, top-left.
    void Quad(glm::vec2 min, glm::vec2 max, engine::Color bl, engine::Color br, engine::Color tr, engine::Color tl);
    // A vertical gradient through several stops (y, colour), lowest first, across [x0, x1].
    void Bands(float x0, float x1, const std::vector<std::pair<float, engine::Color>>& stops);
    // A convex polygon of one colour (points in order).
    void Polygon(const std::vector<glm::vec2>& points, engine::Color color);
    // An ellipse; the centre colour fades to the rim colour (the same colour gives a flat disc).
    void Ellipse(glm::vec2 centre, glm::vec2 radii, engine::Color centreColor, engine::Color rimColor,
                 int segments = 32);
    // A silhouette: from `base` up to the line through `tops` (x ascending), bottom colour at the
    // base and top colour along the line. Any outline works, mountains or a skyline.
    void Ridge(const std::vector<glm::vec2>& tops, float base, engine::Color bottom, engine::Color top);

    // Adds another mesh's triangles on top of this one's.
    void Append(const ArenaMesh& other);

    bool empty() const { return positions_.empty(); }
    size_t triangleCount() const { return indices_.size() / 3; }
    // Whether every triangle is fully opaque.
    bool opaque() const;
    // The area the triangles cover (square world units, overlaps counted twice).
    float coveredArea() const;
    // The area of the triangles' bounds inside `area`.
    float boundsAreaWithin(const engine::Rect& area) const;
    // Hands the triangles to the renderer as its mesh.
    void ApplyTo(engine::ShapeRenderer& renderer) const;

private:
    std::uint16_t Vertex(glm::vec2 p, engine::Color c);

    std::vector<glm::vec2> positions_;
    std::vector<engine::Color> colors_;
    std::vector<std::uint16_t> indices_;
};

}  // namespace content
