#pragma once

#include <cstdint>

namespace engine {

/// One vertex of the render list, in view pixels (origin top-left, y down), with a byte colour
/// and texture coordinates. The layout matches what 2D back-ends take directly.
struct RenderVertex {
    float x = 0.f;
    float y = 0.f;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    float u = 0.f;
    float v = 0.f;
};

}  // namespace engine
