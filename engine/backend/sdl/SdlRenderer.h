#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/Color.h"
#include "engine/render/PngImage.h"

namespace engine {

class RenderList;
struct RenderBatch;
class Texture;

/// Draws render lists with an SDL renderer: one SDL_RenderGeometry call per batch, textures
/// uploaded on first use and again (only the changed part) after their pixels change.
class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// The 16:9 area of an output of this size, centred, as large as fits.
    static SDL_Rect Letterbox(int outputWidth, int outputHeight);

    /// Clears the output to black, fills the view with the background and draws the list
    /// (whose coordinates are view pixels) inside the view.
    void Draw(const RenderList& list, const SDL_Rect& view, const Color& background);
    /// Reads the whole output as drawn so far (call before presenting).
    bool ReadPixels(RgbaImage& out, std::string& error);
    /// Textures held on the GPU side.
    size_t textureCount() const { return textures_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool opaque = false;  // kept without alpha: no pixel of it is see-through
    };
    SDL_Texture* Upload(const Texture& texture);
    void DropExpired();
    bool Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    bool DrawUntextured(const RenderList& list, const RenderBatch& batch);
    bool DrawTexturedInSoftware(const RenderList& list, const RenderBatch& batch, SDL_Texture* texture);

    /// Fills a texture (or the given part of it) from the picture's RGBA pixels, converted to
    /// the texture's format when that is another one.
    bool Fill(SDL_Texture* target, std::uint32_t format, const Texture& texture, const SDL_Rect& part);
    /// The pixel format a texture is created in (a see-through one, or an opaque one).
    std::uint32_t FormatFor(const Texture& texture) const;

    SDL_Renderer* renderer_;
    bool software_ = false;  // SDL's software renderer, which has slow paths to steer clear of
    // The pixel format textures are kept in: the output's own layout in software, so a copy is a
    // copy and a blend reads its channels in place, rather than reordering them pixel by pixel.
    std::uint32_t textureFormat_ = SDL_PIXELFORMAT_RGBA32;
    // Pictures without a see-through pixel are kept in the output's own format, so copying one
    // is a plain copy (and scaling one a plain stretch); unknown when the output has alpha.
    std::uint32_t opaqueFormat_ = SDL_PIXELFORMAT_UNKNOWN;
    std::vector<std::uint8_t> converted_;  // scratch for uploads that change the format
    std::unordered_map<std::uint64_t, Entry> textures_;
    std::uint32_t framesSinceSweep_ = 0;
};

}  // namespace engine
