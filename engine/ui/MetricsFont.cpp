/*
 * Scales fixed fractions by the pixel size: at 20 pixels the ascent is 16, the line height 23 and
 * the advance 11, or 12 in bold.
 */
#include "engine/ui/MetricsFont.h"

namespace engine {

FontMetrics MetricsFont::Metrics(int pixelSize, FontStyle) {
    const auto px = static_cast<float>(pixelSize);
    return {kAscent * px, kDescent * px, kLineHeight * px};
}

GlyphInfo MetricsFont::Glyph(char32_t, int pixelSize, FontStyle style) {
    GlyphInfo g;
    g.advance = (style == FontStyle::Bold ? kBoldAdvance : kAdvance) * static_cast<float>(pixelSize);
    return g;
}

}  // namespace engine
