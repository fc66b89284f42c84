/*
 * Rasterises a coloured triangle mesh on the CPU into an RGBA texture and records which tiles of
 * it are clear, solid or mixed. Bounds gives a mesh's rectangle and SizeFor a pixel size for such
 * an area; Paint takes an area and a size, blends the triangles in index order, strip by strip,
 * and ends in Finish, which classifies the tiles and creates the texture. Shared puts a
 * mutex-guarded cache of weak references in front of Paint, so a picture is reused while someone
 * still holds it.
 */
#include "engine/render/MeshPicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kStripRows = 64;  // rows painted at a time, so the float samples stay small
// Samples sit a hair off the pixel centre, so a centre exactly on an edge two triangles share
// is painted by one of them, not blended twice.
constexpr float kSampleX = 0.5f + 1.0e-3f;
constexpr float kSampleY = 0.5f + 1.7e-3f;

struct Triangle {
    glm::vec2 p[3];  // picture pixels, y down
    glm::vec4 c[3];  // straight RGBA
    float area = 0.f;
};

// Twice the signed area of the triangle a, b, (px, py); the sign tells on which side of the line
// ab the point lies. For a = (0, 0), b = (4, 0) and the point (0, 3) it is 4 * 3 - 0 = 12.
float Edge(glm::vec2 a, glm::vec2 b, float px, float py) { return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x); }

// Folds bytes into a running hash. Feeding one result into the next call chains several buffers,
// so the order of calls is part of the key.
std::uint64_t Mix(std::uint64_t h, const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) {
        h ^= p[i];
        h *= 0x100000001B3ull;
    }
    return h;
}

// Weak pointers keep the cache from owning pictures: an entry expires when the last user lets go.
struct SharedPictures {
    std::mutex lock;
    std::unordered_map<std::uint64_t, std::weak_ptr<const MeshPicture::Painted>> byKey;
};

SharedPictures& Cache() {
    static SharedPictures cache;
    return cache;
}

}  // namespace

Rect MeshPicture::Bounds(std::span<const glm::vec2> positions) {
    if (positions.empty()) return {};
    glm::vec2 lo = positions[0], hi = positions[0];
    for (const glm::vec2& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

MeshPicture::Size MeshPicture::SizeFor(const Rect& area, float density) {
    float d = std::max(density, 0.f);
    const float w = std::max(area.width, 0.f), h = std::max(area.height, 0.f);
    // Each limit lowers the one shared density instead of cutting a side, which keeps the area's
    // proportions. A zero side can't exceed a limit, so these divisions don't meet it.
    if (w * d > kMaxSide) d = kMaxSide / w;
    if (h * d > kMaxSide) d = kMaxSide / h;
    if (static_cast<double>(w * d) * static_cast<double>(h * d) > static_cast<double>(kMaxPixels)) {
        // The pixel count grows with the square of the density, hence the root.
        d = static_cast<float>(std::sqrt(static_cast<double>(kMaxPixels) / (static_cast<double>(w) * h)));
    }
    // Rounding up keeps partly covered pixels, and the clamp gives an empty area one pixel per
    // side.
    return {std::clamp(static_cast<int>(std::ceil(w * d)), 1, kMaxSide), std::clamp(static_cast<int>(std::ceil(h * d)), 1, kMaxSide)};
}

namespace {

std::shared_ptr<const MeshPicture::Painted> Finish(const std::string& name, int width, int height,
                                                   std::vector<std::uint8_t> rgba) {
    auto painted = std::make_shared<MeshPicture::Painted>();
    // Rounds up so that a partial tile at the right or bottom edge counts: with tiles of 64, a
    // width of 100 would give 163 / 64 = 2 columns.
    painted->columns = (width + MeshPicture::kTileSize - 1) / MeshPicture::kTileSize;
    painted->rows = (height + MeshPicture::kTileSize - 1) / MeshPicture::kTileSize;
    painted->tiles.assign(static_cast<size_t>(painted->columns * painted->rows), MeshPicture::Tile::Clear);
    for (int row = 0; row < painted->rows; ++row) {
        for (int column = 0; column < painted->columns; ++column) {
            bool any = false, all = true;
            // Edge tiles are cut to the picture, so they can be solid without filling a whole
            // tile.
            const int y1 = std::min(height, (row + 1) * MeshPicture::kTileSize);
            const int x1 = std::min(width, (column + 1) * MeshPicture::kTileSize);
            for (int y = row * MeshPicture::kTileSize; y < y1; ++y) {
                const std::uint8_t* px = rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width)) * 4;
                for (int x = column * MeshPicture::kTileSize; x < x1; ++x) {
                    const std::uint8_t a = px[x * 4 + 3];
                    any = any || a != 0;
                    all = all && a == 255;
                }
            }
            painted->tiles[static_cast<size_t>(row * painted->columns + column)] =
                all ? MeshPicture::Tile::Solid : any ? MeshPicture::Tile::Mixed : MeshPicture::Tile::Clear;
        }
    }
    // The buffer is moved away here, so the tiles have to be classified first.
    painted->texture = Texture::Create(name, width, height, std::move(rgba));
    return painted;
}

}  // namespace

std::shared_ptr<const MeshPicture::Painted> MeshPicture::Paint(std::span<const glm::vec2> positions, std::span<const Color> colors,
                                            std::span<const std::uint16_t> indices, const Rect& area, Size size) {
    const int width = std::max(size.width, 1), height = std::max(size.height, 1);
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    const std::string name = fmt::format("mesh picture {}x{}", width, height);
    // Without an area or colours the zeroed buffer becomes a fully transparent picture. Returning
    // here also keeps the scales below from dividing by zero.
    if (area.width <= 0.f || area.height <= 0.f || colors.empty()) return Finish(name, width, height, std::move(rgba));

    const float sx = static_cast<float>(width) / area.width;
    const float sy = static_cast<float>(height) / area.height;
    std::vector<Triangle> triangles;
    triangles.reserve(indices.size() / 3);
    // One or two leftover indices at the end form no triangle and are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Triangle t;
        bool valid = true;
        float alpha = 0.f;
        for (int k = 0; k < 3; ++k) {
            const std::uint16_t index = indices[i + static_cast<size_t>(k)];
            if (index >= positions.size()) {
                valid = false;
                break;
            }
            const glm::vec2 p = positions[index];
            // Flips y so that the area's top edge lands on row 0. For an area from y = 0 to 10
            // painted 100 pixels high, sy is 10 and p.y = 8 lands at 20.
            t.p[k] = {(p.x - area.x) * sx, (area.yMax() - p.y) * sy};
            t.c[k] = (colors.size() == positions.size() ? colors[index] : colors[0]).vec4();
            alpha = std::max(alpha, t.c[k].w);
        }
        if (!valid || alpha <= 0.f) continue;
        t.area = Edge(t.p[0], t.p[1], t.p[2].x, t.p[2].y);
        // A sliver this thin is dropped because the weights below are divided by its area. The
        // sign is kept, as it tells the winding.
        if (std::fabs(t.area) < 1e-9f) continue;
        triangles.push_back(t);
    }

    std::vector<glm::vec4> samples(static_cast<size_t>(width) * kStripRows);  // premultiplied
    for (int top = 0; top < height; top += kStripRows) {
        const int bottom = std::min(height, top + kStripRows);
        // The strip buffer is reused, so the previous strip's colours must be cleared.
        std::fill(samples.begin(), samples.end(), glm::vec4(0.f));
        for (const Triangle& t : triangles) {
            const float minY = std::min({t.p[0].y, t.p[1].y, t.p[2].y});
            const float maxY = std::max({t.p[0].y, t.p[1].y, t.p[2].y});
            const float minX = std::min({t.p[0].x, t.p[1].x, t.p[2].x});
            const float maxX = std::max({t.p[0].x, t.p[1].x, t.p[2].x});
            // Finds the first row whose sample point is not above the triangle: for minY = 2.2,
            // ceil(2.2 - 0.5017) = 2, sampled at 2.5017. The other three limits work the same way,
            // cut to the strip and the picture.
            const int y0 = std::max(top, static_cast<int>(std::ceil(minY - kSampleY)));
            const int y1 = std::min(bottom - 1, static_cast<int>(std::floor(maxY - kSampleY)));
            const int x0 = std::max(0, static_cast<int>(std::ceil(minX - kSampleX)));
            const int x1 = std::min(width - 1, static_cast<int>(std::floor(maxX - kSampleX)));
            if (y0 > y1 || x0 > x1) continue;
            const float inv = 1.f / t.area;
            for (int y = y0; y <= y1; ++y) {
                const float py = static_cast<float>(y) + kSampleY;
                glm::vec4* row = samples.data() + static_cast<size_t>(y - top) * static_cast<size_t>(width);
                for (int x = x0; x <= x1; ++x) {
                    const float px = static_cast<float>(x) + kSampleX;
                    // Each weight is the share of the area opposite its corner. Dividing by the
                    // signed area makes all three positive inside, whichever way the triangle
                    // winds.
                    const float w0 = Edge(t.p[1], t.p[2], px, py) * inv;
                    const float w1 = Edge(t.p[2], t.p[0], px, py) * inv;
                    const float w2 = 1.f - w0 - w1;
                    if (w0 < 0.f || w1 < 0.f || w2 < 0.f) continue;
                    const glm::vec4 c = t.c[0] * w0 + t.c[1] * w1 + t.c[2] * w2;
                    const float a = std::clamp(c.w, 0.f, 1.f);
                    if (a <= 0.f) continue;
                    glm::vec4& d = row[x];
                    // Blends over what earlier triangles left, in premultiplied form: red at alpha
                    // 0.5 over opaque blue gives (0.5, 0, 0.5, 1).
                    d = glm::vec4(glm::vec3(c) * a, a) + d * (1.f - a);
                }
            }
        }
        for (int y = top; y < bottom; ++y) {
            const glm::vec4* row = samples.data() + static_cast<size_t>(y - top) * static_cast<size_t>(width);
            std::uint8_t* out = rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
            for (int x = 0; x < width; ++x) {
                const glm::vec4 s = row[x];
                // Dividing by alpha below returns to straight colour; untouched pixels are
                // skipped, which avoids a division by zero and leaves their bytes at 0.
                if (s.w <= 0.f) continue;
                out[x * 4 + 0] = Color::ToByte(s.x / s.w);
                out[x * 4 + 1] = Color::ToByte(s.y / s.w);
                out[x * 4 + 2] = Color::ToByte(s.z / s.w);
                out[x * 4 + 3] = Color::ToByte(s.w);
            }
        }
    }
    return Finish(name, width, height, std::move(rgba));
}

std::shared_ptr<const MeshPicture::Painted> MeshPicture::Shared(std::span<const glm::vec2> positions, std::span<const Color> colors,
                                             std::span<const std::uint16_t> indices, const Rect& area, Size size) {
    // The key has to cover every input of Paint; one left out would let different pictures share
    // an entry.
    std::uint64_t key = 0xCBF29CE484222325ull;
    key = Mix(key, positions.data(), positions.size_bytes());
    key = Mix(key, colors.data(), colors.size_bytes());
    key = Mix(key, indices.data(), indices.size_bytes());
    key = Mix(key, &area, sizeof(area));
    key = Mix(key, &size, sizeof(size));
    SharedPictures& cache = Cache();
    {
        std::lock_guard<std::mutex> hold(cache.lock);
        if (auto it = cache.byKey.find(key); it != cache.byKey.end()) {
            // Yields an owning pointer, or null when the picture has already gone and must be
            // painted again.
            if (std::shared_ptr<const Painted> kept = it->second.lock()) return kept;
        }
    }
    // Painting happens outside the lock so that it doesn't hold up other callers. Two threads
    // missing the same key may both paint; the later result takes the entry, and each caller keeps
    // its own.
    std::shared_ptr<const Painted> painted = Paint(positions, colors, indices, area, size);
    std::lock_guard<std::mutex> hold(cache.lock);
    // Expired entries are swept only after a miss, which keeps hits cheap.
    for (auto it = cache.byKey.begin(); it != cache.byKey.end();) {
        it = it->second.expired() ? cache.byKey.erase(it) : std::next(it);
    }
    cache.byKey[key] = painted;
    return painted;
}

}  // namespace engine
