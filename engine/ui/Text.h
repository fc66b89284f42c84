#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Rect.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

/// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

/// A UI label: UTF-8 text in the current font, with size (canvas units), colour, style,
/// alignment in its rectangle, line breaks at '\n', word wrapping at the rectangle's width
/// (unless overflow is allowed) and an optional outline. The layout is kept until something
/// that changes it does.
class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };

    static constexpr int kDefaultFontSize = 14;  // canvas units

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    /// Sizes below 1 are taken as 1.
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    HorizontalOverflow horizontalOverflow() const { return overflow_; }
    void SetHorizontalOverflow(HorizontalOverflow o);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);

    /// Draws the text four more times, offset by ±distance, in the outline colour behind it.
    void SetOutline(const Color& color, glm::vec2 distance = {1.f, -1.f});
    void ClearOutline() { outline_ = false; }
    bool hasOutline() const { return outline_; }
    const Color& outlineColor() const { return outlineColor_; }

    /// Width and height the text needs without wrapping, in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;
    /// The lines after breaking and wrapping.
    int lineCount() const;

    void Draw(DrawContext& ctx) const override;

private:
    struct GlyphQuad {
        Rect rect;  // local space
        glm::vec2 uvMin;
        glm::vec2 uvMax;
        const Texture* texture;
    };
    struct Layout {
        float pixelsPerUnit = 0.f;
        unsigned fontGeneration = ~0u;
        Rect rect;
        bool valid = false;
        std::vector<GlyphQuad> quads;
        std::vector<float> lineWidths;
        float totalHeight = 0.f;
    };

    const Layout& LayoutFor(float pixelsPerUnit) const;
    void Invalidate() { layout_.valid = false; }

    std::string text_;
    int fontSize_ = kDefaultFontSize;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalOverflow overflow_ = HorizontalOverflow::Wrap;
    float lineSpacing_ = 1.f;
    bool outline_ = false;
    Color outlineColor_ = Color::Black();
    glm::vec2 outlineDistance_{1.f, -1.f};
    mutable Layout layout_;
};

}  // namespace engine
