#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>

#include "engine/ui/Font.h"

namespace engine {

class Texture;

/// The UI font through SDL2_ttf, with a glyph cache: each glyph is rasterised once per pixel
/// size and style into an atlas texture that the renderer draws from.
class SdlFont final : public Font {
public:
    static constexpr int kAtlasSize = 1024;   // pixels per side of one atlas page
    static constexpr int kGlyphPadding = 1;   // pixels between glyphs, so filtering does not bleed
    static constexpr int kMaxPixelSize = 256; // larger sizes are drawn at this size

    /// Where the UI font is looked for when no path is given.
    static std::vector<std::filesystem::path> DefaultFontPaths();

    /// Opens the regular face at `regular` (and a bold face beside it when there is one).
    /// Returns nullptr and sets `error` when the file cannot be opened as a font.
    static std::unique_ptr<SdlFont> Open(const std::filesystem::path& regular, std::string& error);
    ~SdlFont() override;

    FontMetrics Metrics(int pixelSize, FontStyle style) override;
    GlyphInfo Glyph(char32_t codePoint, int pixelSize, FontStyle style) override;

    const std::filesystem::path& path() const { return regular_; }
    /// Glyphs rasterised so far.
    size_t cachedGlyphs() const { return glyphs_.size(); }

private:
    SdlFont() = default;
    TTF_Font* FaceAt(int pixelSize, FontStyle style);
    bool Place(int w, int h, int& x, int& y, Texture*& page);

    std::filesystem::path regular_;
    std::filesystem::path bold_;  // empty: bold is synthesised from the regular face
    std::map<std::pair<int, FontStyle>, TTF_Font*> faces_;
    std::unordered_map<std::uint64_t, GlyphInfo> glyphs_;
    std::vector<std::shared_ptr<Texture>> pages_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace engine
