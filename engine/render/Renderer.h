#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/render/RenderList.h"

namespace engine {

class DrawContext;

/// Base of everything drawn in the world pass (sprites, shapes, skeletons). Drawing order is
/// sorting layer, then sorting order, then depth (farther first). Enabled renderers on active
/// objects are listed for the world pass; subclasses that override OnEnable / OnDisable must
/// call these.
class Renderer : public Component {
public:
    int sortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// Blended over what is under it by its alpha (the default), or adding its light: glows,
    /// blasts and beams.
    RenderBlend blend() const { return blend_; }
    void SetBlend(RenderBlend blend) { blend_ = blend; }

    /// Adds this renderer's triangles to the world pass (the key's layer and order are set).
    virtual void Draw(DrawContext& ctx) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// The renderers the world pass draws, in the order they were enabled.
    static const std::vector<Renderer*>& Enabled();

    /// Where the last frame built at a whole logic step drew this renderer (its local-to-world
    /// matrix then) and at which step; frames shown between steps start from there.
    struct DrawnAt {
        glm::mat4 localToWorld{1.f};
        std::int64_t step = -1;
    };
    DrawnAt& drawnAt() const { return drawnAt_; }

private:
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    RenderBlend blend_ = RenderBlend::Normal;
    mutable DrawnAt drawnAt_;
};

}  // namespace engine
