/*
 * Records shapes with their alpha while walking an object tree and derives each brightness from
 * that record, so changes do not compound: 0.8 at brightness 0.5 gives 0.4 every time.
 */
#include "game/effects/FxLayers.h"

#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"

void FxLayers::Collect(engine::GameObject& object) {
    if (auto* shape = object.GetComponent<engine::ShapeRenderer>(); shape && count_ < kMaxLayers) {
        layers_[count_++] = Layer{shape, shape->color().a};
    }
    for (const auto& child : object.children()) Collect(*child);
}

void FxLayers::SetBrightness(float brightness) const {
    for (std::size_t i = 0; i < count_; ++i) {
        const Layer& layer = layers_[i];
        if (engine::ShapeRenderer* shape = layer.shape.Get()) shape->SetColor(shape->color().WithAlpha(layer.alpha * brightness));
    }
}
