#pragma once

#include "engine/ui/Font.h"

namespace engine {

/// The font of runs without a window: every glyph is a fixed fraction of the size wide and has
/// no bitmap, so text measures the same on every machine and draws nothing.
class MetricsFont final : public Font {
public:
    static constexpr float kAdvance = 0.55f;      // of the pixel size, every glyph
    static constexpr float kBoldAdvance = 0.6f;   // of the pixel size, every bold glyph
    static constexpr float kAscent = 0.8f;        // of the pixel size
    static constexpr float kDescent = 0.2f;       // of the pixel size
    static constexpr float kLineHeight = 1.15f;   // of the pixel size

    FontMetrics Metrics(int pixelSize, FontStyle style) override;
    GlyphInfo Glyph(char32_t codePoint, int pixelSize, FontStyle style) override;
};

}  // namespace engine
