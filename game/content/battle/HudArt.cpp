#include "game/content/battle/HudArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content {
namespace {

constexpr int kSize = 128;           // texture pixels
constexpr float kEdgeSoftness = 3.0f;  // pixels of anti-aliased rim
constexpr float kPi = 3.14159265359f;

// A white picture whose alpha is coverage(x, y), with x and y in -1..1 across the texture.
std::shared_ptr<engine::Sprite> Paint(const std::string& name, const std::function<float(float, float)>& coverage) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float v = 1.0f - (static_cast<float>(y) + 0.5f) / kSize * 2.0f;
            const auto alpha = static_cast<std::uint8_t>(std::clamp(coverage(u, v), 0.0f, 1.0f) * 255.0f + 0.5f);
            pixels.insert(pixels.end(), {255, 255, 255, alpha});
        }
    }
    return engine::Sprite::FromTexture(engine::Texture::Create(name, kSize, kSize, std::move(pixels)));
}

// Coverage of a shape given its signed distance in texture pixels (negative inside).
float Edge(float distancePixels) { return 0.5f - distancePixels / kEdgeSoftness; }

float PixelsFromUnit(float unit) { return unit * kSize * 0.5f; }

}  // namespace

const std::shared_ptr<engine::Sprite>& HudArt::Disc() {
    static const std::shared_ptr<engine::Sprite> sprite = Paint("HudDisc", [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        return Edge(PixelsFromUnit(r - 0.96f));
    });
    return sprite;
}

const std::shared_ptr<engine::Sprite>& HudArt::Ring() {
    static const std::shared_ptr<engine::Sprite> sprite = Paint("HudRing", [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        const float band = std::abs(r - 0.9f) - 0.06f;  // a ring 0.12 of the radius wide
        return Edge(PixelsFromUnit(band));
    });
    return sprite;
}

const std::shared_ptr<engine::Sprite>& HudArt::Star() {
    static const std::shared_ptr<engine::Sprite> sprite = Paint("HudStar", [](float u, float v) {
        // A point is inside a five-pointed star when its radius is within the star's outline
        // at its angle: the outline runs straight between outer and inner points.
        constexpr float kOuter = 0.95f;
        constexpr float kInner = 0.42f;
        const float angle = std::atan2(u, v);  // 0 points up
        const float sector = 2.0f * kPi / 5.0f;
        float a = std::fmod(angle + 2.0f * kPi, sector);
        if (a > sector * 0.5f) a = sector - a;
        // Outline between the outer point (a = 0) and the inner point (a = sector / 2).
        const glm::vec2 outer{0.0f, kOuter};
        const glm::vec2 inner{std::sin(sector * 0.5f) * kInner, std::cos(sector * 0.5f) * kInner};
        const glm::vec2 p{std::sin(a), std::cos(a)};
        const glm::vec2 edge = inner - outer;
        // Distance along the ray p at which it crosses the outline.
        const float t = (outer.x * edge.y - outer.y * edge.x) / (p.x * edge.y - p.y * edge.x);
        const float r = std::sqrt(u * u + v * v);
        return Edge(PixelsFromUnit(r - t));
    });
    return sprite;
}

}  // namespace content
