#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace engine {
namespace {

// One axis of a repeated texture: cuts [0, 1] of the quad where the repeated texture wraps.
struct TileSpan {
    float from;  // fraction of the quad
    float to;
    float uvFrom;  // fraction of the sprite's texture rect
    float uvTo;
};

int CutAxis(float offset, float scale, TileSpan (&out)[SpriteRenderer::kMaxTilesPerAxis]) {
    if (scale <= 0.f) {
        out[0] = {0.f, 1.f, 0.f, 1.f};
        return 1;
    }
    const float start = offset;
    const float end = offset + scale;
    int n = 0;
    float t = start;
    while (t < end && n < SpriteRenderer::kMaxTilesPerAxis) {
        const float cellEnd = std::min(end, std::floor(t) + 1.f);
        const float local0 = t - std::floor(t);
        const float local1 = cellEnd - std::floor(t);
        out[n++] = {(t - start) / scale, (cellEnd - start) / scale, local0, local1};
        t = cellEnd;
    }
    if (n == SpriteRenderer::kMaxTilesPerAxis) out[n - 1].to = 1.f;  // the rest stretches the last tile
    return n;
}

}  // namespace

Rect SpriteRenderer::localBounds() const {
    if (!sprite_) return {};
    const glm::vec2 size = sprite_->worldSize();
    return {-sprite_->pivot().x * size.x, -sprite_->pivot().y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(DrawContext& ctx) const {
    if (!sprite_ || color_.a <= 0.f) return;
    const Texture* tex = material_.greyscale() ? sprite_->texture()->Greyscale().get() : sprite_->texture().get();
    const Color tint = material_.greyscale() ? Color(color_.Luminance(), color_.Luminance(), color_.Luminance(), color_.a)
                                             : color_;
    const Rect bounds = localBounds();
    const glm::mat4& m = transform().localToWorldMatrix();
    glm::vec2 uv0 = sprite_->uvMin();
    glm::vec2 uv1 = sprite_->uvMax();
    if (flipX_) std::swap(uv0.x, uv1.x);
    if (flipY_) std::swap(uv0.y, uv1.y);

    if (!material_.transformsTexture()) {
        ctx.AddQuad(m, {bounds, uv0, uv1, tint, tex});
        return;
    }
    // Back-ends clamp texture coordinates, so a repeated texture is cut into one quad per repeat.
    // The texture's v runs downwards while the offset's y runs upwards, as artists expect.
    TileSpan xs[kMaxTilesPerAxis];
    TileSpan ys[kMaxTilesPerAxis];
    const int nx = CutAxis(material_.mainTextureOffset().x, material_.mainTextureScale().x, xs);
    const int ny = CutAxis(material_.mainTextureOffset().y, material_.mainTextureScale().y, ys);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            QuadDef q;
            q.rect = {bounds.x + xs[i].from * bounds.width, bounds.y + ys[j].from * bounds.height,
                      (xs[i].to - xs[i].from) * bounds.width, (ys[j].to - ys[j].from) * bounds.height};
            q.uvMin = {uv0.x + (uv1.x - uv0.x) * xs[i].uvFrom, uv1.y + (uv0.y - uv1.y) * ys[j].uvTo};
            q.uvMax = {uv0.x + (uv1.x - uv0.x) * xs[i].uvTo, uv1.y + (uv0.y - uv1.y) * ys[j].uvFrom};
            q.color = tint;
            q.texture = tex;
            ctx.AddQuad(m, q);
        }
    }
}

}  // namespace engine
