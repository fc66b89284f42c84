#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/RenderVertex.h"

namespace engine {

class Texture;

/// The two passes of a frame: the world through the camera, then the screen-space UI on top.
enum class RenderPass : std::uint8_t { World = 0, Ui = 1 };

/// How geometry meets what is drawn under it: blended over it by its alpha, adding its light
/// (glows, beams: the colour times its alpha is added, so overlapping light brightens), or
/// replacing it (pictures known to have no see-through pixels, which skips blending).
enum class RenderBlend : std::uint8_t { Normal = 0, Additive = 1, Opaque = 2 };

/// Where a piece of geometry goes in the drawing order. Pass first, then sorting layer, then
/// sorting order; among equals the farther one (larger depth) first, then the one added first.
/// The blend mode travels with it but does not change the order.
struct SortKey {
    RenderPass pass = RenderPass::World;
    int layer = 0;
    int order = 0;
    float depth = 0.f;
    RenderBlend blend = RenderBlend::Normal;
};

/// One draw call's worth of triangles that share a texture and a blend mode, in drawing order.
struct RenderBatch {
    const Texture* texture = nullptr;
    RenderBlend blend = RenderBlend::Normal;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;  // indices count from firstVertex
};

/// The triangles of one frame. Renderers add textured, coloured triangles with a sort key in any
/// order; Finish sorts them and merges neighbours that share a texture and a blend mode into batches, which a
/// back-end draws one call each. Buffers are reused, so a steady frame does not allocate.
///
/// What an opaque picture drawn later hides is left out: a straight opaque quad (the solid tiles
/// of a backdrop, a sky) hides whatever lies wholly behind it in the view, and a straight quad
/// it covers along a whole edge is cut back to the part still seen.
class RenderList {
public:
    /// Starts a frame for a view of this size in pixels.
    void Begin(float viewWidth, float viewHeight);
    float viewWidth() const { return viewWidth_; }
    float viewHeight() const { return viewHeight_; }

    /// Space for one mesh: fill the returned vertices and the indices (three per triangle,
    /// counting from the mesh's first vertex). A null texture means untextured (white).
    struct MeshSpan {
        std::span<RenderVertex> vertices;
        std::span<std::uint16_t> indices;
    };
    MeshSpan AddMesh(const SortKey& key, const Texture* texture, std::uint32_t vertexCount, std::uint32_t indexCount);
    /// A quad from four corners in order (top-left, top-right, bottom-right, bottom-left).
    void AddQuad(const SortKey& key, const Texture* texture, const RenderVertex (&corners)[4]);

    /// Sorts and batches what was added since Begin.
    void Finish();

    /// After Finish: the batches in drawing order and the buffers they index.
    const std::vector<RenderBatch>& batches() const { return batches_; }
    const std::vector<RenderVertex>& vertices() const { return sortedVertices_; }
    const std::vector<int>& indices() const { return sortedIndices_; }
    /// Meshes added this frame.
    size_t meshCount() const { return items_.size(); }
    /// After Finish: meshes left out as wholly hidden behind opaque ones drawn later.
    size_t hiddenCount() const { return hidden_; }
    /// After Finish: whether opaque quads cover the whole view, so nothing under them shows.
    bool coversView() const { return coversView_; }

private:
    struct Item {
        SortKey key;
        std::uint32_t sequence;
        const Texture* texture;
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    struct Box {
        float x0, y0, x1, y1;
    };
    bool StraightQuad(const Item& item, Box& box) const;
    void Occlude();
    void AddOccluder(const Box& box);

    float viewWidth_ = 0.f;
    float viewHeight_ = 0.f;
    std::vector<Item> items_;
    std::vector<std::uint32_t> order_;
    std::vector<RenderVertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<RenderBatch> batches_;
    std::vector<RenderVertex> sortedVertices_;
    std::vector<int> sortedIndices_;
    std::vector<Box> occluders_;
    std::vector<std::uint8_t> hiddenItems_;
    size_t hidden_ = 0;
    bool coversView_ = false;
};

}  // namespace engine
