#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

class Texture;

enum class FontStyle : std::uint8_t { Normal, Bold };

/// Vertical measures of a font at one pixel size, in pixels.
struct FontMetrics {
    float ascent = 0.f;      // baseline to the top of the tallest glyphs
    float descent = 0.f;     // baseline to the bottom of the lowest glyphs (positive)
    float lineHeight = 0.f;  // baseline to baseline
};

/// One glyph at one pixel size: how far it moves the pen, and its bitmap as a box relative to
/// the pen on the baseline (pixels, y up) with its place in a glyph texture. Glyphs without a
/// bitmap (spaces, a measuring-only font) have no texture.
struct GlyphInfo {
    float advance = 0.f;
    glm::vec2 boxMin{0.f};
    glm::vec2 boxMax{0.f};
    const Texture* texture = nullptr;
    glm::vec2 uvMin{0.f};  // top-left of the bitmap in the texture
    glm::vec2 uvMax{0.f};  // bottom-right
};

/// What text is measured and drawn with. The back-end implements it over a real font with a
/// glyph cache; without one, a deterministic measuring stand-in serves (headless runs, tests).
class Font {
public:
    virtual ~Font() = default;
    /// Vertical measures at this pixel size.
    virtual FontMetrics Metrics(int pixelSize, FontStyle style) = 0;
    /// A glyph at this pixel size; a code point the font lacks gives its replacement glyph.
    virtual GlyphInfo Glyph(char32_t codePoint, int pixelSize, FontStyle style) = 0;
};

}  // namespace engine
