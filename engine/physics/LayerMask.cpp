/*
 * Builds layer masks from numbers or names, logging and skipping each entry that matches no layer,
 * so a list of bad entries gives the empty mask.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics/LayerNames.h"

namespace engine {

LayerMask LayerMask::GetMask(std::initializer_list<int> layers) {
    std::uint32_t bits = 0;
    for (int layer : layers) {
        if (layer < 0 || layer >= kLayerCount) {
            Log::Errorf("layer mask: layer {} is out of range 0-{}; left out", layer, kLayerCount - 1);
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9, and a repeated layer changes nothing.
        bits |= 1u << static_cast<unsigned>(layer);
    }
    return LayerMask(bits);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    std::uint32_t bits = 0;
    for (std::string_view name : layerNames) {
        // Names are resolved now; renaming a layer later does not change the mask.
        const int layer = LayerNames::NameToLayer(name);
        if (layer < 0) {
            Log::Errorf("layer mask: no layer is named \"{}\"; left out", name);
            continue;
        }
        bits |= 1u << static_cast<unsigned>(layer);
    }
    return LayerMask(bits);
}

}  // namespace engine
