#include "engine/render/RenderList.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// A batch's indices are 32-bit, but meshes index their own vertices with 16 bits.
constexpr std::uint32_t kMaxMeshVertices = 65535;

bool DrawsBefore(const SortKey& a, std::uint32_t sa, const SortKey& b, std::uint32_t sb) {
    if (a.pass != b.pass) return a.pass < b.pass;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return sa < sb;
}

}  // namespace

void RenderList::Begin(float viewWidth, float viewHeight) {
    viewWidth_ = viewWidth;
    viewHeight_ = viewHeight;
    items_.clear();
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    sortedVertices_.clear();
    sortedIndices_.clear();
}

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
    static constexpr std::uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    std::copy(std::begin(kQuad), std::end(kQuad), m.indices.begin());
}

void RenderList::Finish() {
    order_.resize(items_.size());
    for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) {
        return DrawsBefore(items_[a].key, items_[a].sequence, items_[b].key, items_[b].sequence);
    });
    sortedVertices_.reserve(vertices_.size());
    sortedIndices_.reserve(indices_.size());
    for (std::uint32_t idx : order_) {
        const Item& item = items_[idx];
        if (batches_.empty() || batches_.back().texture != item.texture || batches_.back().blend != item.key.blend) {
            batches_.push_back({item.texture, item.key.blend, static_cast<std::uint32_t>(sortedVertices_.size()), 0,
                                static_cast<std::uint32_t>(sortedIndices_.size()), 0});
        }
        RenderBatch& batch = batches_.back();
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

}  // namespace engine
