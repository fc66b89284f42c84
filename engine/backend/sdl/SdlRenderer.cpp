#include "engine/backend/sdl/SdlRenderer.h"

#include <cstddef>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderVertex.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kAspectWidth = 16;
constexpr int kAspectHeight = 9;
constexpr std::uint32_t kSweepEveryFrames = 120;  // how often textures nobody holds are freed

// The render list's vertices go to SDL as they are.
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RenderVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(RenderVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, u) == offsetof(SDL_Vertex, tex_coord));

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, e] : textures_) SDL_DestroyTexture(e.texture);
}

SDL_Rect SdlRenderer::Letterbox(int outputWidth, int outputHeight) {
    int w = outputWidth;
    int h = w * kAspectHeight / kAspectWidth;
    if (h > outputHeight) {
        h = outputHeight;
        w = h * kAspectWidth / kAspectHeight;
    }
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w > 0 ? w : 1, h > 0 ? h : 1};
}

SDL_Texture* SdlRenderer::Upload(const Texture& texture) {
    auto it = textures_.find(texture.id());
    if (it != textures_.end() && it->second.version == texture.version()) return it->second.texture;
    if (it == textures_.end()) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                           texture.height());
        if (!t) {
            Log::Errorf("texture \"{}\" ({}x{}) could not be created: {}", texture.name(), texture.width(),
                        texture.height(), SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        it = textures_.emplace(texture.id(), Entry{texture.weak_from_this(), t, 0}).first;
        texture.TakeDirtyRegion();
        SDL_UpdateTexture(t, nullptr, texture.pixels().data(), texture.width() * 4);
    } else {
        TextureDirtyRegion d = texture.TakeDirtyRegion();
        if (d.empty()) d = {0, 0, texture.width(), texture.height()};
        const SDL_Rect r{d.x, d.y, d.width, d.height};
        const std::uint8_t* first = texture.pixels().data() + (static_cast<size_t>(d.y) * static_cast<size_t>(texture.width()) +
                                                               static_cast<size_t>(d.x)) * 4;
        SDL_UpdateTexture(it->second.texture, &r, first, texture.width() * 4);
    }
    it->second.version = texture.version();
    return it->second.texture;
}

void SdlRenderer::DropExpired() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::Draw(const RenderList& list, const SDL_Rect& view, const Color& bg) {
    if (++framesSinceSweep_ >= kSweepEveryFrames) {
        framesSinceSweep_ = 0;
        DropExpired();
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &view);
    const SDL_Rect clip{0, 0, view.w, view.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    // The background is opaque: filling it without blending is much cheaper in software.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Color::ToByte(bg.r), Color::ToByte(bg.g), Color::ToByte(bg.b), 255);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    const int* indices = list.indices().data();
    const Texture* white = Texture::White().get();
    for (const RenderBatch& b : list.batches()) {
        // Untextured triangles skip texture sampling altogether.
        SDL_Texture* tex = (b.texture && b.texture != white) ? Upload(*b.texture) : nullptr;
        if (b.texture && b.texture != white && !tex) continue;
        if (SDL_RenderGeometry(renderer_, tex, vertices + b.firstVertex, static_cast<int>(b.vertexCount),
                               indices + b.firstIndex, static_cast<int>(b.indexCount)) != 0) {
            Log::Errorf("drawing {} triangles failed: {}", b.indexCount / 3, SDL_GetError());
            return;
        }
    }
}

bool SdlRenderer::ReadPixels(RgbaImage& out, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        error = fmt::format("the output size is unknown: {}", SDL_GetError());
        return false;
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    out.width = w;
    out.height = h;
    out.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), w * 4) != 0) {
        error = fmt::format("the frame could not be read back: {}", SDL_GetError());
        return false;
    }
    // What is on screen is opaque, whatever alpha the output buffer keeps.
    for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    return true;
}

}  // namespace engine
