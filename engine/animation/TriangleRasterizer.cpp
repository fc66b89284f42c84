/*
 * Rasterizes triangles in software into a grid of premultiplied float samples, finer than the
 * picture by the supersample factor. Begin sizes and fills the grid, Draw maps each span's corners
 * into sample space and hands them to Triangle, and Resolve averages the samples down to bytes.
 * Draw can run several times between Begin and Resolve, each call painting over the last with its
 * own view. Sprites take the same path as shapes, as two textured triangles.
 */
#include "engine/animation/TriangleRasterizer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr float kByte = 255.f;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// A sample exactly on an edge belongs to one of the two triangles sharing it: the edge counts
// for the triangle that runs along it in the chosen direction, never for both.
bool OwnsEdge(glm::vec2 from, glm::vec2 to) {
    // Triangle gives all triangles one winding, so two neighbours run along their shared edge in
    // opposite directions and exactly one passes: (0, 3) owns the edge, (0, -3) does not.
    const glm::vec2 d = to - from;
    return d.y > 0.f || (d.y == 0.f && d.x < 0.f);
}

glm::vec4 Unpack(glm::u8vec4 c) { return glm::vec4(c) / kByte; }

glm::vec4 Texel(const Texture& t, glm::vec2 uv) {
    // Nearest-texel lookup. The clamp matters at uv 1, which would otherwise index one past the
    // last column: 1.0 * 64 = 64 becomes 63.
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(t.width())), 0, t.width() - 1);
    const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(t.height())), 0, t.height() - 1);
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width()) + static_cast<std::size_t>(x)) * 4;
    const auto px = t.pixels();
    return glm::vec4(px[i], px[i + 1], px[i + 2], px[i + 3]) / kByte;
}

}  // namespace

void TriangleRasterizer::Begin(int width, int height, int supersample, const Color& background) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    supersample_ = std::clamp(supersample, 1, kMaxSupersample);
    // Samples are stored premultiplied, so the straight background colour is multiplied by its
    // alpha here.
    const glm::vec4 fill(background.r * background.a, background.g * background.a, background.b * background.a,
                         background.a);
    samples_.assign(static_cast<std::size_t>(width_ * supersample_) * static_cast<std::size_t>(height_ * supersample_), fill);
}

glm::vec2 TriangleRasterizer::ToSamples(glm::vec2 world) const {
    const float w = static_cast<float>(width_ * supersample_), h = static_cast<float>(height_ * supersample_);
    // World y points up and sample rows run down, hence the measure from yMax. With a view from x
    // = -2, 4 wide, on 8 samples, world x 0 lands at (0 + 2) / 4 * 8 = 4.
    return {(world.x - view_.x) / view_.width * w, (view_.yMax() - world.y) / view_.height * h};
}

void TriangleRasterizer::Draw(const TriangleBuffer& buffer, const Rect& view) {
    if (view.width <= 0.f || view.height <= 0.f) {
        Log::Errorf("triangle rasterizer: view {}x{} has no area", view.width, view.height);
        return;
    }
    view_ = view;
    const std::vector<ColorVertex>& vertices = buffer.vertices();
    for (const TriangleSpan& span : buffer.spans()) {
        if (span.sprite != nullptr) {
            // Looked up by name on every Draw; a missing sprite is logged and skipped while the
            // other spans are still painted.
            const std::shared_ptr<Sprite> sprite = Resources::Find<Sprite>(span.sprite->sprite);
            if (!sprite) {
                Log::Errorf("triangle rasterizer: sprite \"{}\" of attachment '{}' is not registered", span.sprite->sprite,
                            span.sprite->name);
                continue;
            }
            const glm::vec2 uv0 = sprite->uvMin(), uv1 = sprite->uvMax();
            const Affine2& m = span.spriteWorld;
            const Corner tl{ToSamples(m.Apply({-0.5f, 0.5f})), span.spriteColor, {uv0.x, uv0.y}};
            const Corner tr{ToSamples(m.Apply({0.5f, 0.5f})), span.spriteColor, {uv1.x, uv0.y}};
            const Corner br{ToSamples(m.Apply({0.5f, -0.5f})), span.spriteColor, {uv1.x, uv1.y}};
            const Corner bl{ToSamples(m.Apply({-0.5f, -0.5f})), span.spriteColor, {uv0.x, uv1.y}};
            // Both halves share the tl-br diagonal. The edge ownership rule keeps samples on it
            // from being blended twice, which would show as a seam on translucent sprites.
            Triangle(tl, tr, br, span.blend, sprite->texture().get());
            Triangle(tl, br, bl, span.blend, sprite->texture().get());
            continue;
        }
        for (std::uint32_t i = span.first; i + 2 < span.first + span.count; i += 3) {
            const ColorVertex& a = vertices[i];
            const ColorVertex& b = vertices[i + 1];
            const ColorVertex& c = vertices[i + 2];
            Triangle({ToSamples(a.position), Unpack(a.color), {}}, {ToSamples(b.position), Unpack(b.color), {}},
                     {ToSamples(c.position), Unpack(c.color), {}}, span.blend, nullptr);
        }
    }
}

void TriangleRasterizer::Triangle(const Corner& a, const Corner& b0, const Corner& c0, BlendMode blend,
                                  const Texture* texture) {
    // Twice the signed area. Zero means a degenerate triangle and would break the division below;
    // the finite test drops corners that are NaN or infinite.
    float area = Cross(b0.p - a.p, c0.p - a.p);
    if (area == 0.f || !std::isfinite(area)) return;
    // One winding for every triangle, so "inside" is the same sign for all three edges.
    const Corner& b = area > 0.f ? b0 : c0;
    const Corner& c = area > 0.f ? c0 : b0;
    area = std::fabs(area);
    const int sw = width_ * supersample_, sh = height_ * supersample_;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.p.x, b.p.x, c.p.x}))));
    const int x1 = std::min(sw - 1, static_cast<int>(std::ceil(std::max({a.p.x, b.p.x, c.p.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.p.y, b.p.y, c.p.y}))));
    const int y1 = std::min(sh - 1, static_cast<int>(std::ceil(std::max({a.p.y, b.p.y, c.p.y}))));
    // Edge i lies opposite corner i (edge 0 runs from b to c), so its cross product divided by the
    // area is the weight of corner i. The three arrays and the colour sums must keep this order.
    const bool own[3] = {OwnsEdge(b.p, c.p), OwnsEdge(c.p, a.p), OwnsEdge(a.p, b.p)};
    const glm::vec2 from[3] = {b.p, c.p, a.p};
    const glm::vec2 dir[3] = {c.p - b.p, a.p - c.p, b.p - a.p};
    // Along a row every edge test, colour and texture coordinate is linear in x: each sample
    // costs a few additions.
    const float invArea = 1.f / area;
    // One sample to the right changes edge value i by -dir[i].y, so the weighted sum of those
    // changes is the colour's change per sample.
    const glm::vec4 colorStep = (a.color * -dir[0].y + b.color * -dir[1].y + c.color * -dir[2].y) * invArea;
    const glm::vec2 uvStep = (a.uv * -dir[0].y + b.uv * -dir[1].y + c.uv * -dir[2].y) * invArea;
    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // cross(d, p - e0) = -d.y * px + k, with k fixed along the row.
        float k[3];
        float lo = static_cast<float>(x0), hi = static_cast<float>(x1) + 1.f;
        for (int i = 0; i < 3; ++i) {
            k[i] = dir[i].x * (py - from[i].y) + dir[i].y * from[i].x;
            // Cut the row to where the triangle can be, a sample of slack each side: long thin
            // slivers cost their width, not their bounding box.
            if (dir[i].y < 0.f) {
                // Inside means -d.y * px + k >= 0. For d.y = -2 and k = -10 that is px >= 5, so
                // the row starts at 4 with the slack; a positive d.y bounds the right end instead.
                // The exact test still runs per sample.
                lo = std::max(lo, k[i] / dir[i].y - 1.f);
            } else if (dir[i].y > 0.f) {
                hi = std::min(hi, k[i] / dir[i].y + 1.f);
            } else if (k[i] < 0.f) {
                hi = lo - 1.f;  // the whole row is outside this edge
            }
        }
        if (hi < lo) continue;
        const int xs = std::max(x0, static_cast<int>(std::floor(lo)));
        const int xe = std::min(x1, static_cast<int>(std::ceil(hi)));
        const float px = static_cast<float>(xs) + 0.5f;
        float e[3];
        // Edge values, colour and uv are worked out afresh at each row's first sample centre, so
        // rounding from the repeated additions cannot build up from row to row.
        for (int i = 0; i < 3; ++i) e[i] = -dir[i].y * px + k[i];
        glm::vec4 color = (a.color * e[0] + b.color * e[1] + c.color * e[2]) * invArea;
        glm::vec2 uv = (a.uv * e[0] + b.uv * e[1] + c.uv * e[2]) * invArea;
        glm::vec4* row = samples_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(sw);
        for (int x = xs; x <= xe; ++x, color += colorStep, uv += uvStep) {
            const bool inside = (e[0] > 0.f || (e[0] == 0.f && own[0])) && (e[1] > 0.f || (e[1] == 0.f && own[1])) &&
                                (e[2] > 0.f || (e[2] == 0.f && own[2]));
            // Steps before the skip below, because the edge values must advance for samples
            // outside too; colour and uv advance in the loop header for the same reason.
            for (int i = 0; i < 3; ++i) e[i] -= dir[i].y;
            if (!inside) continue;
            const glm::vec4 c4 = texture != nullptr ? color * Texel(*texture, uv) : color;
            const float alpha = std::clamp(c4.w, 0.f, 1.f);
            if (alpha <= 0.f) continue;
            // The corner colours are straight, so the light is premultiplied here to match the
            // stored samples.
            const glm::vec3 light = glm::clamp(glm::vec3(c4), 0.f, 1.f) * alpha;
            glm::vec4& s = row[x];
            if (blend == BlendMode::Additive) {
                // Light adds up and saturates at 1, while coverage combines without exceeding 1:
                // alpha 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
                s = glm::vec4(glm::min(glm::vec3(s) + light, 1.f), s.w + alpha * (1.f - s.w));
            } else {
                // Source-over on premultiplied values, so one formula serves colour and alpha
                // alike.
                s = glm::vec4(light, alpha) + s * (1.f - alpha);
            }
        }
    }
}

RgbaImage TriangleRasterizer::Resolve() const {
    RgbaImage image;
    image.width = width_;
    image.height = height_;
    image.pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    const int s = supersample_;
    const std::size_t sw = static_cast<std::size_t>(width_ * s);
    const float perPixel = 1.f / static_cast<float>(s * s);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            glm::vec4 sum(0.f);
            for (int j = 0; j < s; ++j) {
                const glm::vec4* row = samples_.data() + static_cast<std::size_t>(y * s + j) * sw + static_cast<std::size_t>(x * s);
                for (int i = 0; i < s; ++i) sum += row[i];
            }
            const float a = sum.w * perPixel;
            // Dividing by the summed alpha undoes the premultiplication and keeps empty samples
            // from darkening edges: one opaque red sample of four gives pure red with alpha 0.25.
            // A pixel with no coverage becomes black instead of dividing by zero.
            const glm::vec3 rgb = sum.w > 0.f ? glm::vec3(sum) / sum.w : glm::vec3(0.f);
            std::uint8_t* px = image.pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
            px[0] = Color::ToByte(rgb.x);
            px[1] = Color::ToByte(rgb.y);
            px[2] = Color::ToByte(rgb.z);
            px[3] = Color::ToByte(a);
        }
    }
    return image;
}

}  // namespace engine
