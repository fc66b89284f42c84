#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/MeshPicture.h"
#include "engine/render/Rect.h"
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

    /// Art whose shape never changes can be drawn as a picture: its triangles are painted once
    /// into a texture (shared by every renderer of the same shape) and drawn as one quad, which
    /// costs far fewer pixels than the triangles. `area` (local units) is the part that can ever
    /// be seen: only its overlap with the shape is painted (by default the whole shape). The picture is painted again only when the shape is
    /// shown at a much higher density of pixels (a bigger window, a bigger scale).
    /// How the picture's density follows the density it is shown at: in steps of a square root
    /// of two (shapes that grow and shrink, as effects do), or as first shown, painted again only
    /// when shown finer (backdrops: at the camera's usual zoom a pixel of the picture is a pixel
    /// on screen, which software renderers copy fastest).
    enum class PictureDensity : std::uint8_t { Steps, AsFirstShown };
    void DrawAsPicture(std::optional<Rect> area = std::nullopt, PictureDensity density = PictureDensity::Steps);
    /// Back to drawing the triangles.
    void DrawAsTriangles();
    bool drawnAsPicture() const { return asPicture_; }
    /// The painted picture, once drawn as one (null before the first draw).
    const MeshPicture::Painted* picture() const { return picture_.get(); }

    void Draw(DrawContext& ctx) const override;

private:
    void Triangulate();
    void ShapeChanged();
    void DrawPicture(DrawContext& ctx) const;

    Kind kind_ = Kind::Rectangle;
    glm::vec2 size_{1.f};
    Color color_ = Color::White();
    std::vector<glm::vec2> positions_;
    std::vector<Color> colors_;
    std::vector<std::uint16_t> indices_;
    mutable std::vector<Color> tinted_;
    bool asPicture_ = false;
    std::optional<Rect> pictureArea_;
    PictureDensity pictureDensityRule_ = PictureDensity::Steps;
    mutable std::shared_ptr<const MeshPicture::Painted> picture_;
    mutable float pictureDensity_ = 0.f;  // pixels per local unit the picture was painted at
};

}  // namespace engine
