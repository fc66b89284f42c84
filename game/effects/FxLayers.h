#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class ShapeRenderer;
}  // namespace engine

// The shapes an effect of light is drawn with, each with the transparency it was built with, so
// that the effect brightens and fades them together while their colours stay their own. A
// handful of layers, held without allocation: effects come from pools.
class FxLayers {
public:
    static constexpr std::size_t kMaxLayers = 6;

    // Takes note of the shapes on the object and below it, depth first, up to kMaxLayers.
    void Collect(engine::GameObject& object);
    // Sets every layer's transparency to its own times the brightness (0 … 1).
    void SetBrightness(float brightness) const;
    std::size_t count() const { return count_; }

private:
    struct Layer {
        engine::Ref<engine::ShapeRenderer> shape;
        float alpha = 1.0f;
    };
    std::array<Layer, kMaxLayers> layers_{};
    std::size_t count_ = 0;
};
