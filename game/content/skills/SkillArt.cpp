#include "game/content/skills/SkillArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/content/UnseenPictures.h"

namespace content {
namespace {

constexpr float kPi = 3.14159265358979f;

// Light as the painters add it up: colour already multiplied by its coverage.
struct Light {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
};

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

float SmoothStep(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.f - 2.f * t);
}

engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.f};
}

Light Emit(const engine::Color& c, float coverage) {
    const float a = Clamp01(coverage);
    return {c.r * a, c.g * a, c.b * a, a};
}

// Two glows on top of each other brighten rather than hide one another.
Light Add(const Light& x, const Light& y) {
    return {Clamp01(x.r + y.r), Clamp01(x.g + y.g), Clamp01(x.b + y.b), 1.f - (1.f - x.a) * (1.f - y.a)};
}

Light Scale(const Light& l, float k) { return {l.r * k, l.g * k, l.b * k, l.a * k}; }

// The colour of energy at a depth into the glow: 0 is the centre line, 1 the outer rim.
engine::Color EnergyColor(const EnergyPalette& p, float depth) {
    const engine::Color glow = Mix(p.inner, p.outer, SmoothStep(0.2f, 0.65f, depth));
    return Mix(engine::Color::White(), glow, SmoothStep(0.05f, 0.3f, depth));
}

// Share of an orb's radius that glows solid before the halo takes over.
constexpr float kOrbSolid = 0.38f;

// A round glow of the given radius: a white core, a solid inner glow out to `solid` of the
// radius and a long soft halo.
Light Orb(const EnergyPalette& p, float distance, float radius, float solid = kOrbSolid) {
    const float n = distance / radius;
    if (n >= 1.f) return {};
    const float body = 1.f - SmoothStep(solid - 0.12f, solid + 0.08f, n);
    const float halo = 0.95f * std::pow(1.f - n, 1.1f);
    // A bigger solid part has a bigger white-hot centre.
    return Emit(EnergyColor(p, n * kOrbSolid / solid), std::max(body, halo));
}

// Across a beam: distance from its centre line over its half thickness.
Light Band(const EnergyPalette& p, float acrossDistance, float halfThickness) {
    const float n = std::abs(acrossDistance) / halfThickness;
    if (n >= 1.f) return {};
    const float body = 1.f - SmoothStep(0.22f, 0.42f, n);
    const float halo = 0.85f * std::pow(1.f - n, 1.3f);
    return Emit(EnergyColor(p, n), std::max(body, halo));
}

// Paints a texture pixel by pixel from a function of the pixel centre in world units, origin at
// the picture's bottom-left corner, y up.
using Painter = std::function<Light(float x, float y)>;

std::shared_ptr<engine::Texture> Paint(const std::string& name, float width, float height, float pixelsPerUnit,
                                       const Painter& paint) {
    const int w = static_cast<int>(std::lround(width * pixelsPerUnit));
    const int h = static_cast<int>(std::lround(height * pixelsPerUnit));
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
    // Nobody would see it: a blank picture of the same size (the beams measure their pictures).
    if (UnseenPictures::on()) return engine::Texture::Create(name + " (unseen)", w, h, std::move(rgba));
    for (int row = 0; row < h; ++row) {
        const float y = (static_cast<float>(h - 1 - row) + 0.5f) / pixelsPerUnit;
        for (int col = 0; col < w; ++col) {
            const float x = (static_cast<float>(col) + 0.5f) / pixelsPerUnit;
            const Light l = paint(x, y);
            // Back to straight alpha; a transparent pixel keeps the rim colour so edges filter cleanly.
            const float inv = l.a > 1e-4f ? 1.f / l.a : 0.f;
            const size_t i = (static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)) * 4u;
            rgba[i + 0] = engine::Color::ToByte(l.r * inv);
            rgba[i + 1] = engine::Color::ToByte(l.g * inv);
            rgba[i + 2] = engine::Color::ToByte(l.b * inv);
            rgba[i + 3] = engine::Color::ToByte(l.a);
        }
    }
    return engine::Texture::Create(name, w, h, std::move(rgba));
}

// Each picture is painted once per run and shared: the sim boots the game for every fight, and
// painting them again would cost more than the fight. Blank stand-ins are kept apart from the
// painted pictures, so a run that shows them again paints them.
std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name, float width, float height, float pixelsPerUnit,
                                           glm::vec2 pivot, const Painter& paint) {
    static std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> painted[2];
    std::shared_ptr<engine::Sprite>& kept = painted[UnseenPictures::on() ? 1 : 0][name];
    if (kept) return kept;
    engine::SpriteDef def;
    def.name = name;
    def.texture = Paint(name, width, height, pixelsPerUnit, paint);
    def.pivot = pivot;
    def.pixelsPerUnit = pixelsPerUnit;
    kept = engine::Sprite::Create(std::move(def));
    return kept;
}

std::string ArtName(std::string_view piece, const EnergyPalette& p) {
    return "Skills/Art/" + std::string(piece) + "_" + std::string(p.name);
}

// Ripples that run along the beam; whole periods per tile so the body repeats without a seam.
float BodyRipple(float x, float across, float tileWidth) {
    const float u = x / tileWidth;
    return 0.16f * std::sin(2.f * kPi * (2.f * u) + 3.f * across) + 0.1f * std::sin(2.f * kPi * (5.f * u) - 7.f * across) +
           0.06f * std::sin(2.f * kPi * (9.f * u) + 11.f * across * across);
}

// Rays around a glowing head: `count` soft spikes.
float Rays(float angle, int count) { return std::pow(std::abs(std::cos(0.5f * static_cast<float>(count) * angle)), 6.f); }

}  // namespace

std::shared_ptr<engine::Sprite> SkillArt::BlastOrb(const EnergyPalette& palette) {
    const float r = kBlastOrbSize * 0.5f;
    return MakeSprite(ArtName("BlastOrb", palette), kBlastOrbSize, kBlastOrbSize, kBlastPixelsPerUnit, {0.5f, 0.5f},
                      [&](float x, float y) { return Orb(palette, std::hypot(x - r, y - r), r, 0.5f); });
}

std::shared_ptr<engine::Sprite> SkillArt::BlastTrail(const EnergyPalette& palette) {
    const float half = kBlastTrailThickness * 0.5f;
    return MakeSprite(ArtName("BlastTrail", palette), kBlastTrailLength, kBlastTrailThickness, kBlastPixelsPerUnit,
                      {1.f, 0.5f}, [&](float x, float y) {
                          const float along = x / kBlastTrailLength;  // 0 at the far end, 1 at the ball
                          // The streak narrows and fades away from the ball.
                          const float width = half * (0.35f + 0.65f * along);
                          return Scale(Band(palette, y - half, width), SmoothStep(0.f, 0.85f, along) * 0.8f);
                      });
}

std::shared_ptr<engine::Sprite> SkillArt::CounterOrb(const EnergyPalette& palette) {
    const float r = kCounterOrbSize * 0.5f;
    return MakeSprite(ArtName("CounterOrb", palette), kCounterOrbSize, kCounterOrbSize, kBlastPixelsPerUnit,
                      {0.5f, 0.5f}, [&](float x, float y) {
                          const float d = std::hypot(x - r, y - r);
                          const float ringDepth = (d / r - 0.78f) / 0.09f;
                          const Light ring = Emit(EnergyColor(palette, 0.2f), 0.95f * std::exp(-ringDepth * ringDepth));
                          return Add(Orb(palette, d, r * 0.7f), ring);
                      });
}

std::shared_ptr<engine::Sprite> SkillArt::BeamStart(const EnergyPalette& palette) {
    const float cy = kBeamStartHeight * 0.5f;
    const float flareX = kBeamStartWidth * 0.35f;
    const float halfBand = kBeamThickness * 0.5f;
    return MakeSprite(ArtName("BeamStart", palette), kBeamStartWidth, kBeamStartHeight, kBeamPixelsPerUnit,
                      {0.f, 0.5f}, [&](float x, float y) {
                          const float d = std::hypot(x - flareX, y - cy);
                          const float angle = std::atan2(y - cy, x - flareX);
                          const Light flare = Orb(palette, d, cy * (0.85f + 0.15f * Rays(angle, 8)), 0.45f);
                          // The body grows out of the flare and meets the first tile at full strength.
                          const Light band = Scale(Band(palette, y - cy, halfBand), SmoothStep(flareX * 0.6f, kBeamStartWidth, x));
                          return Add(flare, band);
                      });
}

std::shared_ptr<engine::Sprite> SkillArt::BeamBody(const EnergyPalette& palette) {
    const float cy = kBeamThickness * 0.5f;
    return MakeSprite(ArtName("BeamBody", palette), kBeamBodyWidth, kBeamThickness, kBeamPixelsPerUnit, {0.f, 0.5f},
                      [&](float x, float y) {
                          const float across = (y - cy) / cy;
                          const float ripple = BodyRipple(x, across, kBeamBodyWidth);
                          // Ripples swell the glow a little and run bright along the core.
                          const Light band = Band(palette, (y - cy) * (1.f - 0.25f * ripple), cy);
                          const float core = 1.f - SmoothStep(0.1f, 0.45f, std::abs(across));
                          return Add(band, Emit(engine::Color::White(), std::max(ripple, 0.f) * core));
                      });
}

std::shared_ptr<engine::Sprite> SkillArt::BeamHead(const EnergyPalette& palette) {
    const float cy = kBeamHeadHeight * 0.5f;
    const float cx = kBeamHeadWidth * 0.55f;
    const float halfBand = kBeamThickness * 0.5f;
    // The beam puts the tip one unit short of its full length; the head reaches past it by that unit.
    const glm::vec2 pivot{(kBeamHeadWidth - 1.f) / kBeamHeadWidth, 0.5f};
    return MakeSprite(ArtName("BeamHead", palette), kBeamHeadWidth, kBeamHeadHeight, kBeamPixelsPerUnit, pivot,
                      [&](float x, float y) {
                          const float d = std::hypot(x - cx, y - cy);
                          const float angle = std::atan2(y - cy, x - cx);
                          const float rim = std::min(cx, cy) * 0.98f;
                          const Light ball = Orb(palette, d, rim * (0.88f + 0.12f * Rays(angle, 12)), 0.55f);
                          const Light band = Scale(Band(palette, y - cy, halfBand), 1.f - SmoothStep(cx * 0.5f, cx, x));
                          return Add(ball, band);
                      });
}

std::shared_ptr<engine::Sprite> SkillArt::FingerStart(const EnergyPalette& palette) {
    const float r = kFingerStartWidth * 0.5f;
    return MakeSprite(ArtName("FingerStart", palette), kFingerStartWidth, kFingerStartWidth,
                      kFingerBeamPixelsPerUnit, {0.f, 0.5f}, [&](float x, float y) {
                          const Light flare = Orb(palette, std::hypot(x - r, y - r), r);
                          const Light band = Scale(Band(palette, y - r, kFingerBodyHeight * 0.5f), SmoothStep(r, kFingerStartWidth, x));
                          return Add(flare, band);
                      });
}

std::shared_ptr<engine::Sprite> SkillArt::FingerBody(const EnergyPalette& palette) {
    const float cy = kFingerBodyHeight * 0.5f;
    return MakeSprite(ArtName("FingerBody", palette), kFingerBodyWidth, kFingerBodyHeight, kFingerBeamPixelsPerUnit,
                      {0.f, 0.5f}, [&](float, float y) { return Band(palette, y - cy, cy); });
}

std::shared_ptr<engine::Sprite> SkillArt::FingerTip(const EnergyPalette& palette) {
    const float r = kFingerTipWidth * 0.5f;
    // The thin beam puts its tip at its full length: the tip ends there.
    return MakeSprite(ArtName("FingerTip", palette), kFingerTipWidth, kFingerTipWidth, kFingerBeamPixelsPerUnit,
                      {1.f, 0.5f}, [&](float x, float y) {
                          const Light ball = Orb(palette, std::hypot(x - r, y - r), r);
                          const Light band = Scale(Band(palette, y - r, kFingerBodyHeight * 0.5f), 1.f - SmoothStep(0.f, r, x));
                          return Add(ball, band);
                      });
}

}  // namespace content
