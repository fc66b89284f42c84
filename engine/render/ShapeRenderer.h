#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws procedural art in the world: a filled rectangle, ellipse or convex polygon of one
/// colour, or any triangle mesh with a colour per vertex, in its object's local space (world
/// units, centred on the object).
class ShapeRenderer : public Renderer {
public:
    enum class Kind { Rectangle, Ellipse, Polygon, Mesh };

    /// A white unit square until told otherwise.
    ShapeRenderer() { SetRectangle(size_); }

    static constexpr int kMinEllipseSegments = 12;
    static constexpr int kMaxEllipseSegments = 96;

    Kind kind() const { return kind_; }
    /// A rectangle of this size centred on the object.
    void SetRectangle(glm::vec2 size);
    /// An ellipse of these diameters centred on the object.
    void SetEllipse(glm::vec2 size);
    /// A convex polygon (points in order, either winding).
    void SetPolygon(std::vector<glm::vec2> points);
    /// A mesh: positions, one colour per position, and three indices per triangle. Indices out
    /// of range are refused (one error naming the object) and the shape is left unchanged.
    void SetMesh(std::vector<glm::vec2> positions, std::vector<Color> colors, std::vector<std::uint16_t> indices);

    const Color& color() const { return color_; }
    /// The fill colour; for meshes it multiplies the vertex colours.
    void SetColor(const Color& c) { color_ = c; }

    void Draw(DrawContext& ctx) const override;

private:
    void Triangulate();

    Kind kind_ = Kind::Rectangle;
    glm::vec2 size_{1.f};
    Color color_ = Color::White();
    std::vector<glm::vec2> positions_;
    std::vector<Color> colors_;
    std::vector<std::uint16_t> indices_;
    mutable std::vector<Color> tinted_;
};

}  // namespace engine
