#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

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
    };
    SDL_Texture* Upload(const Texture& texture);
    void DropExpired();
    bool Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    bool DrawUntextured(const RenderList& list, const RenderBatch& batch);
    bool DrawTexturedInSoftware(const RenderList& list, const RenderBatch& batch, SDL_Texture* texture);

    SDL_Renderer* renderer_;
    bool software_ = false;  // SDL's software renderer, which has slow paths to steer clear of
    std::unordered_map<std::uint64_t, Entry> textures_;
    std::uint32_t framesSinceSweep_ = 0;
};

}  // namespace engine
