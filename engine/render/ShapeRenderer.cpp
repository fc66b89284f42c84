#include "engine/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/MeshPicture.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958f;
constexpr float kSegmentsPerUnit = 32.f;  // ellipse smoothness grows with its size
// A picture is painted at a density of a power of the square root of two at or above the one
// shown, and painted again only past that step: zooms and pulses reuse it.
constexpr float kDensityStep = 1.41421356f;
constexpr float kMinDensity = 0.125f;  // pixels per unit
constexpr float kFinerBeforeRepaint = 1.05f;  // pictures painted as first shown

float DensityStepAbove(float density) {
    float d = kMinDensity;
    while (d < density) d *= kDensityStep;
    return d;
}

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

void ShapeRenderer::ShapeChanged() {
    picture_.reset();
    pictureDensity_ = 0.f;
}

void ShapeRenderer::DrawAsPicture(std::optional<Rect> area, PictureDensity density) {
    asPicture_ = true;
    pictureArea_ = area;
    pictureDensityRule_ = density;
    ShapeChanged();
}

void ShapeRenderer::DrawAsTriangles() {
    asPicture_ = false;
    ShapeChanged();
}

void ShapeRenderer::Triangulate() {
    ShapeChanged();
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
    ShapeChanged();
    positions_ = std::move(positions);
    colors_ = std::move(colors);
    indices_ = std::move(indices);
}

void ShapeRenderer::Draw(DrawContext& ctx) const {
    if (indices_.empty() || color_.a <= 0.f) return;
    if (asPicture_) {
        DrawPicture(ctx);
        return;
    }
    tinted_.resize(colors_.size());
    for (size_t i = 0; i < colors_.size(); ++i) tinted_[i] = colors_[i] * color_;
    ctx.AddMesh(transform().localToWorldMatrix(), positions_, tinted_, {}, indices_, nullptr);
}

void ShapeRenderer::DrawPicture(DrawContext& ctx) const {
    const glm::mat4& m = transform().localToWorldMatrix();
    Rect area = MeshPicture::Bounds(positions_);
    if (pictureArea_) {
        // Only the part that can be seen is painted.
        const glm::vec2 lo = glm::max(area.min(), pictureArea_->min());
        const glm::vec2 hi = glm::min(area.max(), pictureArea_->max());
        area = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    if (area.width <= 0.f || area.height <= 0.f) return;
    // Pixels per local unit on screen: the pass's density times the object's larger scale.
    const float scale = std::max(glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1])));
    const float shown = ctx.pixelsPerUnit() * scale;
    const float density = pictureDensityRule_ == PictureDensity::Steps ? DensityStepAbove(shown) : shown;
    const float slack = pictureDensityRule_ == PictureDensity::Steps ? 1.f : kFinerBeforeRepaint;
    if (!picture_ || density > pictureDensity_ * slack) {
        picture_ = MeshPicture::Shared(positions_, colors_, indices_, area, MeshPicture::SizeFor(area, density));
        pictureDensity_ = density;
    }
    const MeshPicture::Painted& painted = *picture_;
    const Texture& texture = *painted.texture;
    QuadDef quad;
    quad.rect = area;
    quad.color = color_;
    quad.texture = &texture;
    const glm::mat4 toView = ctx.toView() * m;
    const float viewW = ctx.list().viewWidth(), viewH = ctx.list().viewHeight();
    const bool straight = toView[0][1] == 0.f && toView[1][0] == 0.f && toView[0][0] != 0.f && toView[1][1] != 0.f;
    if (!straight || viewW <= 0.f || viewH <= 0.f) {
        ctx.AddQuad(m, quad);
        return;
    }
    // Held straight (no rotation), only the part inside the view is drawn, tile row by tile row:
    // clear runs of tiles are skipped and solid ones copied without blending. A backdrop layer
    // is much wider than the screen and mostly either sky or nothing.
    const glm::vec2 scalePx{toView[0][0], toView[1][1]};  // view pixel = local * scale + offset
    const glm::vec2 offsetPx{toView[3][0], toView[3][1]};
    const glm::vec2 a = (glm::vec2(0.f) - offsetPx) / scalePx;
    const glm::vec2 b = (glm::vec2(viewW, viewH) - offsetPx) / scalePx;
    const glm::vec2 lo = glm::max(area.min(), glm::min(a, b));
    const glm::vec2 hi = glm::min(area.max(), glm::max(a, b));
    if (lo.x >= hi.x || lo.y >= hi.y) return;  // wholly outside the view
    const glm::vec2 texels{static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    const glm::vec2 perUnit = texels / area.size();  // texels per local unit
    // Texel x runs with local x from the area's left, texel y down from its top.
    const auto tileOf = [](float texel) { return static_cast<int>(std::floor(texel / MeshPicture::kTileSize)); };
    const int c0 = std::clamp(tileOf((lo.x - area.x) * perUnit.x), 0, painted.columns - 1);
    const int c1 = std::clamp(tileOf((hi.x - area.x) * perUnit.x), 0, painted.columns - 1);
    const int r0 = std::clamp(tileOf((area.yMax() - hi.y) * perUnit.y), 0, painted.rows - 1);
    const int r1 = std::clamp(tileOf((area.yMax() - lo.y) * perUnit.y), 0, painted.rows - 1);
    const RenderBlend blend = ctx.key().blend;
    const bool canCopy = blend == RenderBlend::Normal && color_.a >= 1.f;
    const float tile = static_cast<float>(MeshPicture::kTileSize);
    // Run edges land on whole view pixels, so neighbouring runs meet without a gap or an overlap
    // however the picture is scaled; the texture coordinates follow the moved edges.
    const auto snapX = [&](float x) { return (std::round(x * scalePx.x + offsetPx.x) - offsetPx.x) / scalePx.x; };
    const auto snapY = [&](float y) { return (std::round(y * scalePx.y + offsetPx.y) - offsetPx.y) / scalePx.y; };
    for (int r = r0; r <= r1; ++r) {
        const float top = snapY(std::min(area.yMax() - static_cast<float>(r) * tile / perUnit.y, hi.y));
        const float bottom = snapY(std::max(area.yMax() - static_cast<float>(r + 1) * tile / perUnit.y, lo.y));
        if (top <= bottom) continue;
        for (int c = c0; c <= c1;) {
            const MeshPicture::Tile kind = painted.At(c, r);
            int e = c;
            while (e + 1 <= c1 && painted.At(e + 1, r) == kind) ++e;
            if (kind != MeshPicture::Tile::Clear) {
                const float left = snapX(std::max(area.x + static_cast<float>(c) * tile / perUnit.x, lo.x));
                const float right = snapX(std::min(area.x + static_cast<float>(e + 1) * tile / perUnit.x, hi.x));
                if (left < right) {
                    quad.rect = {left, bottom, right - left, top - bottom};
                    // A snapped edge may pass the picture's own edge by under a pixel.
                    quad.uvMin = glm::clamp(glm::vec2((left - area.x) / area.width, (area.yMax() - top) / area.height),
                                            0.f, 1.f);
                    quad.uvMax = glm::clamp(
                        glm::vec2((right - area.x) / area.width, (area.yMax() - bottom) / area.height), 0.f, 1.f);
                    ctx.key().blend = canCopy && kind == MeshPicture::Tile::Solid ? RenderBlend::Opaque : blend;
                    ctx.AddQuad(m, quad);
                }
            }
            c = e + 1;
        }
    }
    ctx.key().blend = blend;
}

}  // namespace engine
