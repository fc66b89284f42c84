/*
 * Flattens a draw list into one vertex array plus spans that say how to draw it. Mesh vertices are
 * transformed and tinted once in a scratch list, then copied out through the index list, so the
 * output needs no indices.
 */
#include "engine/animation/TriangleBuffer.h"

#include <algorithm>

#include "engine/animation/SkeletonDrawList.h"

namespace engine {
namespace {

glm::u8vec4 ToBytes(glm::vec4 c) {
    // The cast truncates, so adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {byte(c.x), byte(c.y), byte(c.z), byte(c.w)};
}

}  // namespace

void TriangleBuffer::Clear() {
    vertices_.clear();
    spans_.clear();
}

void TriangleBuffer::Append(const SkeletonDrawList& list) {
    for (const DrawItem& item : list.items()) {
        const Attachment& a = *item.attachment;
        if (a.type == AttachmentType::Sprite) {
            TriangleSpan span;
            span.first = static_cast<std::uint32_t>(vertices_.size());
            span.blend = item.blend;
            span.sprite = &a;
            span.spriteWorld = item.world;
            span.spriteColor = item.color * a.spriteColor;
            spans_.push_back(span);
            continue;
        }
        // Only the last span may grow, which preserves draw order: shapes blended Normal, Normal,
        // Additive, Normal make three spans, and a sprite in between also ends a run.
        const bool extend = !spans_.empty() && spans_.back().sprite == nullptr && spans_.back().blend == item.blend;
        if (!extend) {
            TriangleSpan span;
            span.first = static_cast<std::uint32_t>(vertices_.size());
            span.blend = item.blend;
            spans_.push_back(span);
        }
        // Each mesh vertex is shared by several triangles: transform it once.
        mapped_.clear();
        for (const ShapeVertex& v : a.mesh.vertices) {
            mapped_.push_back({item.world.Apply(v.position), ToBytes(v.color * item.color)});
        }
        for (std::uint16_t index : a.mesh.indices) vertices_.push_back(mapped_[index]);
        spans_.back().count += static_cast<std::uint32_t>(a.mesh.indices.size());
    }
}

}  // namespace engine
