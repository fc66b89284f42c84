/*
 * Turns code points into textured boxes for drawing text. Open checks that a font file loads and
 * looks for a bold file beside it; FaceAt then opens one SDL2_ttf face per pixel size and style
 * when it is first asked for. Glyph looks in its cache, rasterises on a miss, lets Place reserve
 * room on an atlas page and records the advance, box and texture coordinates. Faces and pages are
 * kept as long as the font lives, so the page pointers it hands out stay valid until then.
 */
#include "engine/backend/sdl/SdlFont.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr char32_t kFallbackGlyph = U'?';

// Packs a cache key with the style at the bottom, the size from bit 8 and the code point from bit
// 24. A size of at most 256 fits in the 16 bits between, so it never reaches the code point: 'A'
// (0x41) at 16 px with style value 0 gives 0x41001000.
std::uint64_t GlyphKey(char32_t cp, int px, FontStyle style) {
    return (static_cast<std::uint64_t>(cp) << 24) | (static_cast<std::uint64_t>(px) << 8) |
           static_cast<std::uint64_t>(style);
}

}  // namespace

std::vector<std::filesystem::path> SdlFont::DefaultFontPaths() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
            "/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/local/share/fonts/DejaVuSans.ttf"};
}

std::unique_ptr<SdlFont> SdlFont::Open(const std::filesystem::path& regular, std::string& error) {
    // Opened only to prove that the file is a usable font; the faces used for drawing are opened
    // later, per size, by FaceAt.
    TTF_Font* probe = TTF_OpenFont(regular.string().c_str(), 16);
    if (!probe) {
        error = fmt::format("{}: cannot be opened as a font: {}", regular.string(), TTF_GetError());
        return nullptr;
    }
    TTF_CloseFont(probe);
    std::unique_ptr<SdlFont> font(new SdlFont());
    font->regular_ = regular;
    // DejaVuSans.ttf sits next to DejaVuSans-Bold.ttf; other fonts get a synthesised bold.
    std::filesystem::path bold = regular;
    bold.replace_filename(regular.stem().string() + "-Bold" + regular.extension().string());
    std::error_code ec;
    if (std::filesystem::exists(bold, ec)) font->bold_ = bold;
    return font;
}

// TTF_CloseFont needs SDL2_ttf still running, so the font has to be destroyed before TTF_Quit, as
// SdlPlatform::Close does.
SdlFont::~SdlFont() {
    for (auto& [key, face] : faces_) TTF_CloseFont(face);
}

TTF_Font* SdlFont::FaceAt(int pixelSize, FontStyle style) {
    const int px = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto key = std::make_pair(px, style);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    const bool useBoldFile = style == FontStyle::Bold && !bold_.empty();
    TTF_Font* face = TTF_OpenFont((useBoldFile ? bold_ : regular_).string().c_str(), px);
    if (!face) {
        Log::Errorf("{}: cannot be opened at {} px: {}", regular_.string(), px, TTF_GetError());
        return nullptr;
    }
    if (style == FontStyle::Bold && !useBoldFile) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    faces_.emplace(key, face);
    return face;
}

FontMetrics SdlFont::Metrics(int pixelSize, FontStyle style) {
    TTF_Font* face = FaceAt(pixelSize, style);
    if (!face) return {};
    return {static_cast<float>(TTF_FontAscent(face)), static_cast<float>(-TTF_FontDescent(face)),
            static_cast<float>(TTF_FontLineSkip(face))};
}

// Fills a page in shelves from left to right, each as tall as its tallest glyph plus padding. A
// glyph that would cross the right edge starts a new shelf: at shelfX_ 1010 a 20 pixel wide one
// would need 1031 of 1024. One that would cross the bottom starts a new page, and older pages are
// not filled further.
bool SdlFont::Place(int w, int h, int& x, int& y, Texture*& page) {
    if (w + kGlyphPadding > kAtlasSize || h + kGlyphPadding > kAtlasSize) return false;
    if (pages_.empty() || shelfX_ + w + kGlyphPadding > kAtlasSize) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfY_ + h + kGlyphPadding > kAtlasSize) {
        pages_.push_back(Texture::CreateBlank(fmt::format("glyphs {}", pages_.size()), kAtlasSize, kAtlasSize));
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kGlyphPadding;
    shelfHeight_ = std::max(shelfHeight_, h + kGlyphPadding);
    page = pages_.back().get();
    return true;
}

GlyphInfo SdlFont::Glyph(char32_t codePoint, int pixelSize, FontStyle style) {
    const int px = std::clamp(pixelSize, 1, kMaxPixelSize);
    const std::uint64_t key = GlyphKey(codePoint, px, style);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    GlyphInfo g;
    TTF_Font* face = FaceAt(px, style);
    if (!face) return g;
    char32_t cp = codePoint;
    if (!TTF_GlyphIsProvided32(face, cp)) cp = kFallbackGlyph;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(face, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) {
        // Stored even though it is empty, so the failed lookup is not repeated each time the glyph
        // is drawn.
        glyphs_.emplace(key, g);
        return g;
    }
    g.advance = static_cast<float>(advance);
    // A glyph without ink, such as a space, keeps only its advance and gets no texture.
    if (maxx > minx && maxy > miny) {
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, cp, SDL_Color{255, 255, 255, 255});
        SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rendered) SDL_FreeSurface(rendered);
        int x = 0, y = 0;
        Texture* page = nullptr;
        if (rgba && Place(rgba->w, rgba->h, x, y, page)) {
            std::vector<std::uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
            for (int row = 0; row < rgba->h; ++row) {
                const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
                // Rows are copied one at a time because the surface's pitch may be larger than its
                // width times 4, while `pixels` is tightly packed.
                std::copy_n(src, rgba->w * 4, pixels.begin() + static_cast<std::ptrdiff_t>(row) * rgba->w * 4);
            }
            page->SetPixels(x, y, rgba->w, rgba->h, pixels);
            // The bitmap's left edge is the pen position (or the glyph's left side when it
            // reaches behind the pen), and its top is the font's ascent above the baseline.
            const float left = static_cast<float>(std::min(0, minx));
            const auto ascent = static_cast<float>(TTF_FontAscent(face));
            g.boxMin = {left, ascent - static_cast<float>(rgba->h)};
            g.boxMax = {left + static_cast<float>(rgba->w), ascent};
            g.texture = page;
            const auto size = static_cast<float>(kAtlasSize);
            g.uvMin = {static_cast<float>(x) / size, static_cast<float>(y) / size};
            g.uvMax = {static_cast<float>(x + rgba->w) / size, static_cast<float>(y + rgba->h) / size};
        } else if (rgba) {
            Log::Warningf("glyph U+{:04X} at {} px does not fit the glyph atlas and is not drawn",
                          static_cast<std::uint32_t>(cp), px);
        }
        if (rgba) SDL_FreeSurface(rgba);
    }
    // Glyphs that did not fit are stored too, so their warning is logged once per size and style.
    glyphs_.emplace(key, g);
    return g;
}

}  // namespace engine
