/*
 * Collects one frame's meshes, sorts them into drawing order, drops or trims what opaque quads
 * hide, and packs the rest into batches. The calls run Begin, then AddMesh or AddQuad, then Finish
 * once, because Finish appends to the batches and sorted buffers without clearing them. Finish
 * sorts item numbers in order_, lets Occlude mark hidden items and shrink partly covered quads in
 * place, then copies what remains. Occlude relies on StraightQuad to recognise plain rectangles
 * and on AddOccluder to keep the covering areas.
 */
#include "engine/render/RenderList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// A batch's indices are 32-bit, but meshes index their own vertices with 16 bits.
constexpr std::uint32_t kMaxMeshVertices = 65535;
// Opaque areas kept for hiding what lies behind them; more are rarely useful, and the test of
// each mesh against them stays cheap.
constexpr std::size_t kMaxOccluders = 24;
constexpr float kEdgeSlack = 0.01f;  // view pixels: edges this close meet

// Sequence numbers are unique, so meshes with equal keys keep the order they were added in even
// though std::sort is not stable.
bool DrawsBefore(const SortKey& a, std::uint32_t sa, const SortKey& b, std::uint32_t sb) {
    if (a.pass != b.pass) return a.pass < b.pass;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return sa < sb;
}

}  // namespace

// Clearing keeps the vectors' capacity. order_, hiddenItems_ and occluders_ are left alone because
// Finish refills them.
void RenderList::Begin(float viewWidth, float viewHeight) {
    viewWidth_ = viewWidth;
    viewHeight_ = viewHeight;
    items_.clear();
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    sortedVertices_.clear();
    sortedIndices_.clear();
    hidden_ = 0;
    coversView_ = false;
}

// The spans point into vertices_ and indices_, so fill them before the next AddMesh, which may
// move both buffers. A mesh with no vertices, no indices or more than 65535 vertices adds nothing
// and gets empty spans.
RenderList::MeshSpan RenderList::AddMesh(const SortKey& key, const Texture* texture, std::uint32_t vertexCount,
                                         std::uint32_t indexCount) {
    if (vertexCount == 0 || indexCount == 0 || vertexCount > kMaxMeshVertices) return {};
    const auto firstVertex = static_cast<std::uint32_t>(vertices_.size());
    const auto firstIndex = static_cast<std::uint32_t>(indices_.size());
    vertices_.resize(vertices_.size() + vertexCount);
    indices_.resize(indices_.size() + indexCount);
    items_.push_back({key, static_cast<std::uint32_t>(items_.size()), texture ? texture : Texture::White().get(),
                      firstVertex, vertexCount, firstIndex, indexCount});
    return {std::span<RenderVertex>(vertices_.data() + firstVertex, vertexCount),
            std::span<std::uint16_t>(indices_.data() + firstIndex, indexCount)};
}

void RenderList::AddQuad(const SortKey& key, const Texture* texture, const RenderVertex (&corners)[4]) {
    MeshSpan m = AddMesh(key, texture, 4, 6);
    std::copy(std::begin(corners), std::end(corners), m.vertices.begin());
    // StraightQuad accepts exactly this index pattern; with another one these quads would neither
    // hide others nor be trimmed.
    static constexpr std::uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    std::copy(std::begin(kQuad), std::end(kQuad), m.indices.begin());
}

void RenderList::Finish() {
    order_.resize(items_.size());
    for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) {
        return DrawsBefore(items_[a].key, items_[a].sequence, items_[b].key, items_[b].sequence);
    });
    // Needs the sorted order_, and must run before the copy below because it edits vertices_ and
    // fills hiddenItems_.
    Occlude();
    sortedVertices_.reserve(vertices_.size());
    sortedIndices_.reserve(indices_.size());
    for (std::uint32_t idx : order_) {
        if (hiddenItems_[idx]) continue;
        const Item& item = items_[idx];
        // Only the last batch is compared, since merging further back would change the drawing
        // order: textures A, B, A make three batches, but one if B is hidden.
        if (batches_.empty() || batches_.back().texture != item.texture || batches_.back().blend != item.key.blend) {
            batches_.push_back({item.texture, item.key.blend, static_cast<std::uint32_t>(sortedVertices_.size()), 0,
                                static_cast<std::uint32_t>(sortedIndices_.size()), 0});
        }
        RenderBatch& batch = batches_.back();
        // Indices are shifted to count from the batch's first vertex: a second quad's 0 1 2 0 2 3
        // becomes 4 5 6 4 6 7.
        const int base = static_cast<int>(batch.vertexCount);
        sortedVertices_.insert(sortedVertices_.end(), vertices_.begin() + item.firstVertex,
                               vertices_.begin() + item.firstVertex + item.vertexCount);
        for (std::uint32_t i = 0; i < item.indexCount; ++i) {
            sortedIndices_.push_back(base + indices_[item.firstIndex + i]);
        }
        batch.vertexCount += item.vertexCount;
        batch.indexCount += item.indexCount;
    }
}

bool RenderList::StraightQuad(const Item& item, Box& box) const {
    if (item.vertexCount != 4 || item.indexCount != 6) return false;
    const std::uint16_t* i = indices_.data() + item.firstIndex;
    if (i[0] != 0 || i[1] != 1 || i[2] != 2 || i[3] != 0 || i[4] != 2 || i[5] != 3) return false;
    const RenderVertex* v = vertices_.data() + item.firstVertex;
    // The comparisons are exact. u may change only along x and v only along y, so that trimming
    // can interpolate each on its own; mirrored quads pass, while zero width or height fails.
    const bool straight = v[0].y == v[1].y && v[3].y == v[2].y && v[0].x == v[3].x && v[1].x == v[2].x &&
                          v[0].u == v[3].u && v[1].u == v[2].u && v[0].v == v[1].v && v[3].v == v[2].v &&
                          v[0].x != v[1].x && v[0].y != v[3].y;
    if (!straight) return false;
    box = {std::min(v[0].x, v[1].x), std::min(v[0].y, v[3].y), std::max(v[0].x, v[1].x), std::max(v[0].y, v[3].y)};
    return true;
}

void RenderList::AddOccluder(const Box& b) {
    // Neighbouring rows (or columns) of the same width join into one area, so the tile rows of
    // a picture hide what straddles them.
    for (Box& o : occluders_) {
        // Tiles from y 0 to 32 and 32 to 64 with the same x range become one box from 0 to 64. The
        // first match takes b, and the grown box is not tested against the others.
        const bool sameColumns = std::abs(o.x0 - b.x0) <= kEdgeSlack && std::abs(o.x1 - b.x1) <= kEdgeSlack;
        const bool sameRows = std::abs(o.y0 - b.y0) <= kEdgeSlack && std::abs(o.y1 - b.y1) <= kEdgeSlack;
        if ((sameColumns && b.y0 <= o.y1 + kEdgeSlack && b.y1 >= o.y0 - kEdgeSlack) ||
            (sameRows && b.x0 <= o.x1 + kEdgeSlack && b.x1 >= o.x0 - kEdgeSlack)) {
            o = {std::min(o.x0, b.x0), std::min(o.y0, b.y0), std::max(o.x1, b.x1), std::max(o.y1, b.y1)};
            return;
        }
    }
    const auto area = [](const Box& x) { return (x.x1 - x.x0) * (x.y1 - x.y0); };
    if (occluders_.size() < kMaxOccluders) {
        occluders_.push_back(b);
        return;
    }
    auto smallest = std::min_element(occluders_.begin(), occluders_.end(),
                                     [&](const Box& x, const Box& y) { return area(x) < area(y); });
    // With the list full, b gets in only by being larger than the smallest area kept.
    if (area(*smallest) < area(b)) *smallest = b;
}

void RenderList::Occlude() {
    hiddenItems_.assign(items_.size(), 0);
    occluders_.clear();
    const Box view{0.f, 0.f, viewWidth_, viewHeight_};
    // From the last drawn to the first: what is drawn later covers what was drawn before.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        const Item& item = items_[*it];
        Box quad{};
        const bool straight = StraightQuad(item, quad);
        Box seen{};
        if (straight) {
            seen = quad;
        } else {
            const RenderVertex* v = vertices_.data() + item.firstVertex;
            seen = {v[0].x, v[0].y, v[0].x, v[0].y};
            for (std::uint32_t k = 1; k < item.vertexCount; ++k) {
                seen = {std::min(seen.x0, v[k].x), std::min(seen.y0, v[k].y), std::max(seen.x1, v[k].x),
                        std::max(seen.y1, v[k].y)};
            }
        }
        // Only the part inside the view counts.
        seen = {std::max(seen.x0, view.x0), std::max(seen.y0, view.y0), std::min(seen.x1, view.x1),
                std::min(seen.y1, view.y1)};
        bool hidden = false;
        // One occluder must cover the whole visible part; two that hide half each do not count.
        for (const Box& o : occluders_) {
            if (o.x0 <= seen.x0 && o.y0 <= seen.y0 && o.x1 >= seen.x1 && o.y1 >= seen.y1) {
                hidden = true;
                break;
            }
        }
        if (hidden) {
            hiddenItems_[*it] = 1;
            ++hidden_;
            continue;
        }
        if (straight) {
            // A straight quad covered along a whole edge is cut back to what is still seen.
            RenderVertex* v = vertices_.data() + item.firstVertex;
            // Each cut updates quad and seen, so the next occluder works on what is left.
            for (const Box& o : occluders_) {
                const bool acrossX = o.x0 <= seen.x0 && o.x1 >= seen.x1;
                const bool acrossY = o.y0 <= seen.y0 && o.y1 >= seen.y1;
                float y0 = quad.y0, y1 = quad.y1, x0 = quad.x0, x1 = quad.x1;
                // A quad from y 0 to 100 behind one from -10 to 40 across its width now starts at
                // 40. Testing against seen lets an occluder that ends at the view's edge cut a
                // quad that reaches past it.
                if (acrossX && o.y0 <= seen.y0 && o.y1 > y0 && o.y1 < y1) y0 = o.y1;
                if (acrossX && o.y1 >= seen.y1 && o.y0 > y0 && o.y0 < y1) y1 = o.y0;
                if (acrossY && o.x0 <= seen.x0 && o.x1 > x0 && o.x1 < x1) x0 = o.x1;
                if (acrossY && o.x1 >= seen.x1 && o.x0 > x0 && o.x0 < x1) x1 = o.x0;
                if (y0 == quad.y0 && y1 == quad.y1 && x0 == quad.x0 && x1 == quad.x1) continue;
                // Texture coordinates follow the moved edges.
                const RenderVertex was[4] = {v[0], v[1], v[2], v[3]};
                for (int k = 0; k < 4; ++k) {
                    RenderVertex& p = v[k];
                    const RenderVertex& across = was[k ^ 1];  // 0-1 and 2-3 share a row
                    const RenderVertex& below = was[3 - k];   // 0-3 and 1-2 share a column
                    const float nx = p.x == quad.x0 ? x0 : x1;
                    const float ny = p.y == quad.y0 ? y0 : y1;
                    // Uses p.x before it moves and the untouched corners in was: with u from 0 to
                    // 1 over x 0 to 100, moving the left edge to 25 gives u = 0.25.
                    if (across.x != p.x) p.u += (across.u - p.u) * (nx - p.x) / (across.x - p.x);
                    if (below.y != p.y) p.v += (below.v - p.v) * (ny - p.y) / (below.y - p.y);
                    p.x = nx;
                    p.y = ny;
                }
                quad = {x0, y0, x1, y1};
                seen = {std::max(x0, view.x0), std::max(y0, view.y0), std::min(x1, view.x1), std::min(y1, view.y1)};
            }
            // Added only after its own test, so it hides just what is drawn before it. The trimmed
            // box is enough, as the part cut away is already covered or outside the view.
            if (item.key.blend == RenderBlend::Opaque) AddOccluder(quad);
        }
    }
    for (const Box& o : occluders_) {
        // One box has to span the view by itself, though joined rows count as one.
        if (o.x0 <= view.x0 && o.y0 <= view.y0 && o.x1 >= view.x1 && o.y1 >= view.y1) coversView_ = true;
    }
}

}  // namespace engine
