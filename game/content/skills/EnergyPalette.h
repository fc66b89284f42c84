#pragma once

#include <string_view>

#include "engine/render/Color.h"

namespace content {

// The colours of one kind of energy: a white-hot centre fading through the inner glow to the
// outer halo. Each fighter form's blasts and beams use the palette closest to its KI colour.
struct EnergyPalette {
    std::string_view name;  // part of the template names ("Skills/KiBlast_" + name)
    engine::Color inner;
    engine::Color outer;
};

}  // namespace content
