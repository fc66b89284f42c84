#pragma once

#include <cstdint>
#include <span>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderList.h"

namespace engine {

class Texture;

/// A quad to draw: a rectangle in an object's local space with its texture coordinates.
struct QuadDef {
    Rect rect;                 // local space, y up
    glm::vec2 uvMin{0.f};      // texture coordinates at the rect's top-left corner
    glm::vec2 uvMax{1.f};      // ... and at its bottom-right corner
    Color color;
    const Texture* texture = nullptr;  // null: untextured
};

/// What renderers draw into during one pass: the render list, the mapping from their space
/// (world units or canvas units, y up) to view pixels (y down), the sort key of what they add
/// next, and an alpha that canvas groups multiply down the hierarchy.
class DrawContext {
public:
    DrawContext(RenderList& list, const glm::mat4& toView, RenderPass pass)
        : list_(list), toView_(toView) {
        key_.pass = pass;
    }

    RenderList& list() { return list_; }
    SortKey& key() { return key_; }
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    const glm::mat4& toView() const { return toView_; }
    /// Replaces the mapping to view pixels (frames between logic steps move each renderer).
    void SetToView(const glm::mat4& toView) { toView_ = toView; }
    /// Where between the last logic step and the current one this renderer is shown: 1 at the
    /// step itself (and for renderers shown where they are), below 1 in frames between steps,
    /// where renderers that move on their own (skeleton poses) move the same share of the way.
    /// `step` is the current logic step.
    float between() const { return between_; }
    std::int64_t step() const { return step_; }
    void SetBetween(float between, std::int64_t step) {
        between_ = between;
        step_ = step;
    }
    /// View pixels per unit of this pass's space (text is rasterised at this density).
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu; }

    /// Maps a point of this pass's space to view pixels.
    glm::vec2 Project(const glm::vec3& p) const;
    /// A vertex at a point of an object's local space.
    RenderVertex Vertex(const glm::mat4& localToSpace, glm::vec2 local, glm::vec2 uv, const Color& color) const;
    /// Adds a quad placed by an object's matrix.
    void AddQuad(const glm::mat4& localToSpace, const QuadDef& quad);
    /// Adds a mesh given in an object's local space: positions, one colour per vertex (or one
    /// for all when colors holds one), texture coordinates (or none), and triangle indices.
    void AddMesh(const glm::mat4& localToSpace, std::span<const glm::vec2> positions, std::span<const Color> colors,
                 std::span<const glm::vec2> uvs, std::span<const std::uint16_t> indices, const Texture* texture);

private:
    RenderList& list_;
    glm::mat4 toView_;
    SortKey key_;
    float alpha_ = 1.f;
    float pixelsPerUnit_ = 1.f;
    float between_ = 1.f;
    std::int64_t step_ = 0;
};

}  // namespace engine
