#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/vec4.hpp>

namespace engine {

/// An RGBA colour with float channels in 0..1 (values outside are clamped when drawn).
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.f) : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color(const glm::vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    /// From 0..255 channels, as colours are often written by artists.
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255.f, static_cast<float>(green) / 255.f, static_cast<float>(blue) / 255.f,
                static_cast<float>(alpha) / 255.f};
    }
    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }

    glm::vec4 vec4() const { return {r, g, b, a}; }
    /// The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Perceived brightness (Rec. 601 weights), the grey a desaturated picture shows.
    constexpr float Luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    friend constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(const Color& x, const Color& y) = default;

    /// A channel as a byte, clamped and rounded.
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255.f + 0.5f);
    }
};

}  // namespace engine
