#pragma once

#include <vector>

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

private:
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    RenderBlend blend_ = RenderBlend::Normal;
};

}  // namespace engine
