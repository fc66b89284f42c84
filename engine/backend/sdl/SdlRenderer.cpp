#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <span>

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
constexpr long kSmoothScalingMaxPixels = 512 * 512;  // bigger pictures scale by the nearest pixel

// The render list's vertices go to SDL as they are.
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RenderVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(RenderVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, u) == offsetof(SDL_Vertex, tex_coord));

// Whether no vertex of the batch fades what it draws.
bool Unfaded(const RenderList& list, const RenderBatch& b) {
    const RenderVertex* v = list.vertices().data() + b.firstVertex;
    for (std::uint32_t i = 0; i < b.vertexCount; ++i) {
        if (v[i].a != 255) return false;
    }
    return true;
}

// Whether every pixel of this part of the picture is opaque.
bool AllOpaque(const Texture& texture, int x, int y, int w, int h) {
    const std::span<const std::uint8_t> px = texture.pixels();
    for (int row = y; row < y + h; ++row) {
        const size_t first = (static_cast<size_t>(row) * static_cast<size_t>(texture.width()) + static_cast<size_t>(x)) * 4;
        for (size_t i = first + 3; i < first + static_cast<size_t>(w) * 4; i += 4) {
            if (px[i] != 255) return false;
        }
    }
    return true;
}

// The pixel format of the window a renderer draws into.
std::uint32_t OutputFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    return window ? SDL_GetWindowPixelFormat(window) : std::uint32_t{SDL_PIXELFORMAT_UNKNOWN};
}

// The four-byte format with alpha whose colour channels sit where the output's do, or RGBA when
// the output is laid out otherwise.
std::uint32_t TextureFormatFor(std::uint32_t output) {
    switch (output) {
        case SDL_PIXELFORMAT_RGB888:  // XRGB8888
        case SDL_PIXELFORMAT_ARGB8888:
            return SDL_PIXELFORMAT_ARGB8888;
        case SDL_PIXELFORMAT_BGR888:  // XBGR8888
        case SDL_PIXELFORMAT_ABGR8888:
            return SDL_PIXELFORMAT_ABGR8888;
        case SDL_PIXELFORMAT_RGBX8888:
        case SDL_PIXELFORMAT_RGBA8888:
            return SDL_PIXELFORMAT_RGBA8888;
        case SDL_PIXELFORMAT_BGRX8888:
        case SDL_PIXELFORMAT_BGRA8888:
            return SDL_PIXELFORMAT_BGRA8888;
        default:
            return SDL_PIXELFORMAT_RGBA32;
    }
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (software_) {
        // A GPU samples any format alike; a software renderer copies fastest between equals.
        const std::uint32_t output = OutputFormat(renderer);
        textureFormat_ = TextureFormatFor(output);
        if (SDL_BYTESPERPIXEL(output) == 4 && !SDL_ISPIXELFORMAT_ALPHA(output)) opaqueFormat_ = output;
    }
}

std::uint32_t SdlRenderer::FormatFor(const Texture& texture) const {
    if (opaqueFormat_ != SDL_PIXELFORMAT_UNKNOWN && AllOpaque(texture, 0, 0, texture.width(), texture.height())) {
        return opaqueFormat_;
    }
    return textureFormat_;
}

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
    if (it != textures_.end() && it->second.opaque) {
        // A picture kept without alpha that now has see-through pixels is made again with it.
        const TextureDirtyRegion d = texture.TakeDirtyRegion();
        const bool stillOpaque = d.empty() ? AllOpaque(texture, 0, 0, texture.width(), texture.height())
                                           : AllOpaque(texture, d.x, d.y, d.width, d.height);
        if (stillOpaque) {
            Fill(it->second.texture, opaqueFormat_, texture,
                 d.empty() ? SDL_Rect{0, 0, texture.width(), texture.height()} : SDL_Rect{d.x, d.y, d.width, d.height});
            it->second.version = texture.version();
            return it->second.texture;
        }
        SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
        it = textures_.end();
    }
    if (it == textures_.end()) {
        const std::uint32_t format = FormatFor(texture);
        SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                           texture.height());
        if (!t) {
            Log::Errorf("texture \"{}\" ({}x{}) could not be created: {}", texture.name(), texture.width(),
                        texture.height(), SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // The big pictures (backdrop layers, shown near their own size) are scaled by the
        // nearest pixel: software renderers scale a blended picture smoothly only through a
        // scratch copy of all it covers, and a CPU-side GPU driver samples it at a quarter of
        // the cost. Small ones (sprites, glows, text) stay smooth.
        const bool big = static_cast<long>(texture.width()) * texture.height() > kSmoothScalingMaxPixels;
        SDL_SetTextureScaleMode(t, big ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        it = textures_.emplace(texture.id(), Entry{texture.weak_from_this(), t, 0, format == opaqueFormat_}).first;
        texture.TakeDirtyRegion();
        Fill(t, format, texture, {0, 0, texture.width(), texture.height()});
    } else {
        TextureDirtyRegion d = texture.TakeDirtyRegion();
        if (d.empty()) d = {0, 0, texture.width(), texture.height()};
        Fill(it->second.texture, textureFormat_, texture, {d.x, d.y, d.width, d.height});
    }
    it->second.version = texture.version();
    return it->second.texture;
}

bool SdlRenderer::Fill(SDL_Texture* target, std::uint32_t format, const Texture& texture, const SDL_Rect& part) {
    const int pitch = texture.width() * 4;
    const std::uint8_t* first = texture.pixels().data() +
                                static_cast<size_t>(part.y) * static_cast<size_t>(pitch) + static_cast<size_t>(part.x) * 4;
    int failed = 0;
    if (format == SDL_PIXELFORMAT_RGBA32) {
        failed = SDL_UpdateTexture(target, &part, first, pitch);
    } else {
        converted_.resize(static_cast<size_t>(part.w) * static_cast<size_t>(part.h) * 4);
        failed = SDL_ConvertPixels(part.w, part.h, SDL_PIXELFORMAT_RGBA32, first, pitch, format, converted_.data(),
                                   part.w * 4);
        if (failed == 0) failed = SDL_UpdateTexture(target, &part, converted_.data(), part.w * 4);
    }
    if (failed != 0) {
        Log::Errorf("texture \"{}\" ({}x{}) could not be filled: {}", texture.name(), texture.width(), texture.height(),
                    SDL_GetError());
    }
    return failed == 0;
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
    // Only the bars of a letterboxed view need the black: the view itself is filled below.
    int outputW = 0, outputH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outputW, &outputH) != 0 || view.x != 0 || view.y != 0 ||
        view.w != outputW || view.h != outputH) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderSetViewport(renderer_, &view);
    const SDL_Rect clip{0, 0, view.w, view.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    // The background is opaque: filling it without blending is much cheaper in software. A view
    // that opaque pictures cover (a sky) needs none.
    if (!list.coversView()) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, Color::ToByte(bg.r), Color::ToByte(bg.g), Color::ToByte(bg.b), 255);
        SDL_RenderFillRect(renderer_, nullptr);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    const int* indices = list.indices().data();
    const Texture* white = Texture::White().get();
    for (const RenderBatch& b : list.batches()) {
        const bool additive = b.blend == RenderBlend::Additive;
        const Texture* source = b.texture ? b.texture : white;
        if (source == white && !additive) {
            // On the GPU the whole batch is one draw, which is what costs there.
            const bool ok = software_ ? DrawUntextured(list, b)
                                      : Geometry(nullptr, vertices + b.firstVertex, static_cast<int>(b.vertexCount),
                                                 indices + b.firstIndex, static_cast<int>(b.indexCount));
            if (!ok) return;
            continue;
        }
        // Light is added through a texture even when it has none: SDL's software renderer adds
        // only textured triangles (untextured ones it blends normally).
        SDL_Texture* tex = Upload(*source);
        if (!tex) continue;
        // Skipping the blend pays in software: solid tiles are copied, and so is a picture with
        // no see-through pixel at all unless it is faded.
        const bool copy = b.blend == RenderBlend::Opaque ||
                          (b.blend == RenderBlend::Normal && textures_.at(source->id()).opaque && Unfaded(list, b));
        SDL_SetTextureBlendMode(tex, additive ? SDL_BLENDMODE_ADD : copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const bool ok = software_ ? DrawTexturedInSoftware(list, b, tex)
                                  : Geometry(tex, vertices + b.firstVertex, static_cast<int>(b.vertexCount),
                                             indices + b.firstIndex, static_cast<int>(b.indexCount));
        if (!ok) return;
    }
}

bool SdlRenderer::DrawTexturedInSoftware(const RenderList& list, const RenderBatch& b, SDL_Texture* tex) {
    // Straight, evenly tinted quads are copied as rectangles whose edges are rounded to whole
    // pixels, so quads that meet (the tiles of a backdrop) meet without a gap: SDL's own copy of
    // such quads cuts the position and the size to whole pixels apart. The rest stay triangles.
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data()) + b.firstVertex;
    const RenderVertex* v = list.vertices().data() + b.firstVertex;
    const int* idx = list.indices().data() + b.firstIndex;
    int texW = 0, texH = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
    const auto sameColor = [](const RenderVertex& x, const RenderVertex& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    };
    const int count = static_cast<int>(b.indexCount);
    int pending = 0;  // first index of the triangles not drawn yet
    const auto flush = [&](int upTo) {
        const bool ok = upTo <= pending ||
                        Geometry(tex, vertices, static_cast<int>(b.vertexCount), idx + pending, upTo - pending);
        pending = upTo;
        return ok;
    };
    for (int i = 0; i + 6 <= count; i += 3) {
        const int q = idx[i];
        const bool quadShape = idx[i + 1] == q + 1 && idx[i + 2] == q + 2 && idx[i + 3] == q && idx[i + 4] == q + 2 &&
                               idx[i + 5] == q + 3;
        if (!quadShape) continue;
        const RenderVertex &tl = v[q], &tr = v[q + 1], &br = v[q + 2], &bl = v[q + 3];
        const bool straight = tl.y == tr.y && bl.y == br.y && tl.x == bl.x && tr.x == br.x && tl.x < tr.x &&
                              tl.y < bl.y && tl.u == bl.u && tr.u == br.u && tl.v == tr.v && bl.v == br.v &&
                              tl.u < tr.u && tl.v < bl.v;
        if (!straight || !sameColor(tl, tr) || !sameColor(tl, br) || !sameColor(tl, bl)) continue;
        if (!flush(i)) return false;
        const int sx = static_cast<int>(std::lround(tl.u * static_cast<float>(texW)));
        const int sy = static_cast<int>(std::lround(tl.v * static_cast<float>(texH)));
        const SDL_Rect src{sx, sy, static_cast<int>(std::lround(tr.u * static_cast<float>(texW))) - sx,
                           static_cast<int>(std::lround(bl.v * static_cast<float>(texH))) - sy};
        const int dx = static_cast<int>(std::lround(tl.x)), dy = static_cast<int>(std::lround(tl.y));
        const SDL_Rect dst{dx, dy, static_cast<int>(std::lround(tr.x)) - dx, static_cast<int>(std::lround(bl.y)) - dy};
        SDL_Rect from = src;
        // Shown at its own size give or take a rounding, a picture is copied pixel for pixel:
        // a copy that scales, even by a pixel, takes SDL's far slower path.
        if (std::abs(from.w - dst.w) <= 1 && std::abs(from.h - dst.h) <= 1) {
            from.w = std::min(dst.w, texW - from.x);
            from.h = std::min(dst.h, texH - from.y);
        }
        if (from.w > 0 && from.h > 0 && dst.w > 0 && dst.h > 0) {
            SDL_SetTextureColorMod(tex, tl.r, tl.g, tl.b);
            SDL_SetTextureAlphaMod(tex, tl.a);
            const int failed = SDL_RenderCopy(renderer_, tex, &from, &dst);
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            if (failed != 0) {
                Log::Errorf("copying a picture failed: {}", SDL_GetError());
                return false;
            }
        }
        pending = i + 6;
        i += 3;  // the quad's second triangle
    }
    return flush(count);
}

bool SdlRenderer::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                           int indexCount) {
    if (SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount) == 0) return true;
    Log::Errorf("drawing {} triangles failed: {}", indexCount / 3, SDL_GetError());
    return false;
}

bool SdlRenderer::DrawUntextured(const RenderList& list, const RenderBatch& b) {
    // Opaque triangles (the fighters' bodies, mostly) are filled without blending, and see-through
    // ones in software through the white texture: SDL's software renderer blends an untextured
    // triangle through a scratch surface of its own, which costs far more than the triangle.
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data()) + b.firstVertex;
    const RenderVertex* raw = list.vertices().data() + b.firstVertex;
    const int* indices = list.indices().data() + b.firstIndex;
    const auto opaque = [&](std::uint32_t t) {
        return raw[indices[t * 3]].a == 255 && raw[indices[t * 3 + 1]].a == 255 && raw[indices[t * 3 + 2]].a == 255;
    };
    SDL_Texture* white = software_ ? Upload(*Texture::White()) : nullptr;
    if (white) SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
    const std::uint32_t triangles = b.indexCount / 3;
    std::uint32_t first = 0;
    while (first < triangles) {
        const bool solid = opaque(first);
        std::uint32_t end = first + 1;
        while (end < triangles && opaque(end) == solid) ++end;
        SDL_SetRenderDrawBlendMode(renderer_, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const bool ok = Geometry(solid ? nullptr : white, vertices, static_cast<int>(b.vertexCount),
                                 indices + first * 3, static_cast<int>((end - first) * 3));
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        if (!ok) return false;
        first = end;
    }
    return true;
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
