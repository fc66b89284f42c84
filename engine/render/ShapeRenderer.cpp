#include "engine/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DrawContext.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958f;
constexpr float kSegmentsPerUnit = 32.f;  // ellipse smoothness grows with its size

}  // namespace

void ShapeRenderer::SetRectangle(glm::vec2 size) {
    kind_ = Kind::Rectangle;
    size_ = size;
    const glm::vec2 h = size * 0.5f;
    positions_ = {{-h.x, h.y}, {h.x, h.y}, {h.x, -h.y}, {-h.x, -h.y}};
    Triangulate();
}

void ShapeRenderer::SetEllipse(glm::vec2 size) {
    kind_ = Kind::Ellipse;
    size_ = size;
    const int segments = std::clamp(static_cast<int>(std::max(size.x, size.y) * kSegmentsPerUnit), kMinEllipseSegments,
                                    kMaxEllipseSegments);
    positions_.clear();
    for (int i = 0; i < segments; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        positions_.push_back({std::cos(a) * size.x * 0.5f, std::sin(a) * size.y * 0.5f});
    }
    Triangulate();
}

void ShapeRenderer::SetPolygon(std::vector<glm::vec2> points) {
    kind_ = Kind::Polygon;
    positions_ = std::move(points);
    Triangulate();
}

void ShapeRenderer::Triangulate() {
    // A fan from the first point covers any convex outline.
    indices_.clear();
    colors_.assign(positions_.size(), Color::White());
    for (size_t i = 1; i + 1 < positions_.size(); ++i) {
        indices_.push_back(0);
        indices_.push_back(static_cast<std::uint16_t>(i));
        indices_.push_back(static_cast<std::uint16_t>(i + 1));
    }
}

void ShapeRenderer::SetMesh(std::vector<glm::vec2> positions, std::vector<Color> colors,
                            std::vector<std::uint16_t> indices) {
    const bool badIndex = std::any_of(indices.begin(), indices.end(), [&](std::uint16_t i) { return i >= positions.size(); });
    if (badIndex || indices.size() % 3 != 0 || colors.size() != positions.size()) {
        Log::Errorf("shape of \"{}\": mesh refused ({} positions, {} colours, {} indices; indices must come in threes "
                    "and stay below the position count, one colour per position)",
                    gameObject().name(), positions.size(), colors.size(), indices.size());
        return;
    }
    kind_ = Kind::Mesh;
    positions_ = std::move(positions);
    colors_ = std::move(colors);
    indices_ = std::move(indices);
}

void ShapeRenderer::Draw(DrawContext& ctx) const {
    if (indices_.empty() || color_.a <= 0.f) return;
    tinted_.resize(colors_.size());
    for (size_t i = 0; i < colors_.size(); ++i) tinted_[i] = colors_[i] * color_;
    ctx.AddMesh(transform().localToWorldMatrix(), positions_, tinted_, {}, indices_, nullptr);
}

}  // namespace engine
