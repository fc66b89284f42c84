/*
 * Turns a UTF-8 string into positioned glyph quads and draws them. LayoutFor decodes the text,
 * breaks it into lines in whole pixels of font size, and converts the result to canvas units; the
 * layout is kept until the scale, the font generation, the rectangle or a text property changes.
 * Draw takes that layout and adds colour and outline, which need no new layout. The preferred
 * sizes measure afresh with no wrapping, so they do not depend on the rectangle.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes UTF-8; a malformed sequence becomes one replacement character.
void DecodeUtf8(const std::string& s, std::vector<char32_t>& out) {
    out.clear();
    size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        // The lead byte's high bits tell how many continuation bytes follow, and each of those
        // adds six bits. For C3 A9 the lead leaves 3, and (3 << 6) | 0x29 is 0xE9.
        if (b0 < 0x80) {
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1;
            cp = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2;
            cp = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3;
            cp = b0 & 0x07;
        } else {
            // A continuation byte with no lead, or a byte of F8 and above, cannot start a
            // character.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + static_cast<size_t>(k) >= s.size()) {
                ok = false;
                break;
            }
            const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((b & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!ok) {
            // Only the lead byte is skipped, so the bytes after it are decoded again and a valid
            // character there is not lost: E2 41 gives a replacement and then 'A'.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
}

struct LineGlyph {
    char32_t cp;
    float x;  // pen position from the line start, pixels
};

struct Line {
    std::vector<LineGlyph> glyphs;
    float width = 0.f;  // pixels
};

// Other Unicode spaces, such as the no-break space, count as part of a word, so lines do not break
// at them.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Breaks text into lines at '\n' and, when maxWidth > 0, between words that would overflow it.
std::vector<Line> BreakLines(const std::vector<char32_t>& cps, Font& font, int px, FontStyle style, float maxWidth) {
    // There is at least one line even for empty text; the height calculations subtract 1 from the
    // count and rely on this.
    std::vector<Line> lines(1);
    size_t i = 0;
    while (i < cps.size()) {
        // A newline at the very end leaves an empty last line, which still counts towards the
        // height.
        if (cps[i] == U'\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        // The next word with the spaces before it.
        size_t end = i;
        while (end < cps.size() && IsSpace(cps[end])) ++end;
        while (end < cps.size() && cps[end] != U'\n' && !IsSpace(cps[end])) ++end;
        float wordWidth = 0.f;
        for (size_t k = i; k < end; ++k) wordWidth += font.Glyph(cps[k], px, style).advance;
        Line* line = &lines.back();
        // The spaces before a word count in this test. With 11-pixel glyphs and a limit of 50, "aa
        // bb" needs 22 + 33 = 55, so "bb" moves down and its space is dropped. On an empty line
        // the word is placed whatever its width, so an overlong word sticks out instead of being
        // split.
        if (maxWidth > 0.f && !line->glyphs.empty() && line->width + wordWidth > maxWidth) {
            lines.emplace_back();
            line = &lines.back();
            while (i < end && IsSpace(cps[i])) ++i;  // a wrapped line does not start with spaces
        }
        for (size_t k = i; k < end; ++k) {
            // The pen position is the width before this glyph's advance is added.
            line->glyphs.push_back({cps[k], line->width});
            line->width += font.Glyph(cps[k], px, style).advance;
        }
        i = end;
    }
    // Trailing spaces do not count towards alignment.
    for (Line& l : lines) {
        while (!l.glyphs.empty() && IsSpace(l.glyphs.back().cp)) {
            // The removed space's pen position is exactly the width of what stands before it.
            l.width = l.glyphs.back().x;
            l.glyphs.pop_back();
        }
    }
    return lines;
}

}  // namespace

void Text::SetText(std::string text) {
    // Setting the same string again, as code that refreshes a label each frame may do, keeps the
    // layout.
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetFontSize(int size) {
    fontSize_ = std::max(1, size);
    Invalidate();
}

void Text::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    Invalidate();
}

void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    Invalidate();
}

void Text::SetHorizontalOverflow(HorizontalOverflow o) {
    overflow_ = o;
    Invalidate();
}

void Text::SetLineSpacing(float s) {
    lineSpacing_ = s;
    Invalidate();
}

// The layout is left valid: the outline only shifts and recolours its quads at draw time.
void Text::SetOutline(const Color& color, glm::vec2 distance) {
    outline_ = true;
    outlineColor_ = color;
    outlineDistance_ = distance;
}

const Text::Layout& Text::LayoutFor(float pixelsPerUnit) const {
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    // The rectangle and scale have no setter here that could drop the layout, so they are compared
    // on each call, as is the font generation.
    if (layout_.valid && layout_.pixelsPerUnit == pixelsPerUnit && layout_.fontGeneration == Fonts::generation() &&
        layout_.rect == r) {
        return layout_;
    }
    Font& font = Fonts::Current();
    // Glyphs are asked for at a whole pixel size: size 15 at 1.5 pixels per unit is 22.5, rounded
    // to 23. The real text size can thus differ slightly from the requested one.
    const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * pixelsPerUnit)));
    const float unit = 1.f / pixelsPerUnit;  // canvas units per pixel
    const FontMetrics fm = font.Metrics(px, fontStyle_);
    static thread_local std::vector<char32_t> cps;
    DecodeUtf8(text_, cps);
    // Line breaking works in pixels, so the width is converted; 0 turns wrapping off.
    const float wrapWidth = overflow_ == HorizontalOverflow::Wrap ? r.width * pixelsPerUnit : 0.f;
    const std::vector<Line> lines = BreakLines(cps, font, px, fontStyle_, wrapWidth);

    layout_.quads.clear();
    layout_.lineWidths.clear();
    const float lineHeight = fm.lineHeight * lineSpacing_ * unit;
    // The last line counts only its ascent and descent, not the full line spacing. With line
    // height 23, ascent 16 and descent 4, three lines take 2 * 23 + 20 = 66 at scale and spacing
    // 1.
    const float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) + (fm.ascent + fm.descent) * unit;
    layout_.totalHeight = blockHeight;
    // Depends on the alignments being numbered row by row, three to a row: 7 is row 2, column 1.
    const int row = static_cast<int>(alignment_) / 3;  // 0 upper, 1 middle, 2 lower
    const int col = static_cast<int>(alignment_) % 3;  // 0 left, 1 centre, 2 right
    float top = r.yMax();
    if (row == 1) top = r.center().y + blockHeight * 0.5f;
    if (row == 2) top = r.y + blockHeight;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        const float width = line.width * unit;
        // Recorded for every line, including empty ones, because lineCount counts these entries.
        layout_.lineWidths.push_back(width);
        float left = r.x;
        if (col == 1) left = r.center().x - width * 0.5f;
        if (col == 2) left = r.xMax() - width;
        // The y axis points up, so each line lowers the baseline. From a top of 100, with ascent
        // 16 and line height 23, the baselines are 84, 61 and 38.
        const float baseline = top - fm.ascent * unit - lineHeight * static_cast<float>(li);
        for (const LineGlyph& lg : line.glyphs) {
            const GlyphInfo g = font.Glyph(lg.cp, px, fontStyle_);
            // A glyph without a bitmap needs no quad; its advance is already in the positions of
            // the glyphs after it.
            if (!g.texture) continue;
            const glm::vec2 pen(left + lg.x * unit, baseline);
            layout_.quads.push_back({Rect{pen.x + g.boxMin.x * unit, pen.y + g.boxMin.y * unit,
                                          (g.boxMax.x - g.boxMin.x) * unit, (g.boxMax.y - g.boxMin.y) * unit},
                                     g.uvMin, g.uvMax, g.texture});
        }
    }
    layout_.pixelsPerUnit = pixelsPerUnit;
    layout_.fontGeneration = Fonts::generation();
    layout_.rect = r;
    layout_.valid = true;
    return layout_;
}

float Text::preferredWidth() const {
    Font& font = Fonts::Current();
    const float ppu = Canvas::ScaleFactor();
    const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * ppu)));
    std::vector<char32_t> cps;
    DecodeUtf8(text_, cps);
    float widest = 0.f;
    // The limit of 0 means that only newlines break the text, whatever the overflow mode; the
    // widest line is the answer.
    for (const Line& l : BreakLines(cps, font, px, fontStyle_, 0.f)) widest = std::max(widest, l.width);
    return widest / ppu;
}

float Text::preferredHeight() const {
    Font& font = Fonts::Current();
    const float ppu = Canvas::ScaleFactor();
    const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * ppu)));
    std::vector<char32_t> cps;
    DecodeUtf8(text_, cps);
    const auto n = static_cast<float>(BreakLines(cps, font, px, fontStyle_, 0.f).size());
    const FontMetrics fm = font.Metrics(px, fontStyle_);
    // The same formula as the block height in LayoutFor, for lines broken only at newlines.
    return (fm.lineHeight * lineSpacing_ * (n - 1.f) + fm.ascent + fm.descent) / ppu;
}

int Text::lineCount() const { return static_cast<int>(LayoutFor(Canvas::ScaleFactor()).lineWidths.size()); }

void Text::Draw(DrawContext& ctx) const {
    const Color c = drawColor();
    // Nothing visible would come out, so the layout is not even computed.
    if (text_.empty() || c.a * ctx.alpha() <= 0.f) return;
    const Layout& layout = LayoutFor(ctx.pixelsPerUnit());
    const glm::mat4& m = transform().localToWorldMatrix();
    if (outline_) {
        Color oc = greyscale() ? Color(outlineColor_.Luminance(), outlineColor_.Luminance(), outlineColor_.Luminance(),
                                       outlineColor_.a)
                               : outlineColor_;
        // The outline fades together with the text.
        oc.a *= c.a;
        const glm::vec2 d = outlineDistance_;
        // One copy per diagonal, so the signs of the distance do not matter: (1, -1) and (1, 1)
        // give the same four. An outlined glyph costs five quads in all.
        const glm::vec2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
        for (const glm::vec2& o : offsets) {
            for (const GlyphQuad& q : layout.quads) {
                ctx.AddQuad(m, {Rect{q.rect.x + o.x, q.rect.y + o.y, q.rect.width, q.rect.height}, q.uvMin, q.uvMax, oc,
                                q.texture});
            }
        }
    }
    // The text itself is added after its outline copies, which belong behind it.
    for (const GlyphQuad& q : layout.quads) ctx.AddQuad(m, {q.rect, q.uvMin, q.uvMax, c, q.texture});
}

}  // namespace engine
