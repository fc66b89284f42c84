#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/animation/Affine2.h"
#include "engine/animation/Attachment.h"
#include "engine/animation/SkeletonData.h"

namespace engine {

class SkeletonDrawList;

/// A triangle-list vertex: world position and straight (not premultiplied) RGBA.
struct ColorVertex {
    glm::vec2 position{0.f};
    glm::u8vec4 color{255};
};

/// A run of work for the renderer, in draw order: either `count` vertices (count / 3 triangles)
/// from `first`, all with one blend mode, or one sprite (count 0) to draw with its transform.
struct TriangleSpan {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    BlendMode blend = BlendMode::Normal;
    const Attachment* sprite = nullptr;  ///< set for a sprite span
    Affine2 spriteWorld;                 ///< sprite spans: unit square centred on the origin to world
    glm::vec4 spriteColor{1.f};          ///< sprite spans: tint (item colour times sprite colour)
};

/// Flat triangle lists for drawing skeletons. Clear once per frame, then Append every skeleton
/// back to front; the storage is kept, so after warm-up a frame allocates nothing.
class TriangleBuffer {
public:
    /// Empties the buffer, keeping its capacity.
    void Clear();
    /// Appends the list's items in order: shapes become triangles (consecutive shapes of one
    /// blend mode share a span), sprites become spans of their own.
    void Append(const SkeletonDrawList& list);

    const std::vector<ColorVertex>& vertices() const { return vertices_; }
    const std::vector<TriangleSpan>& spans() const { return spans_; }

private:
    std::vector<ColorVertex> vertices_;
    std::vector<TriangleSpan> spans_;
    std::vector<ColorVertex> mapped_;  // one attachment's vertices in world space
};

}  // namespace engine
