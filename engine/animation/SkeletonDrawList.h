#pragma once

#include <span>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/animation/Affine2.h"
#include "engine/animation/Attachment.h"
#include "engine/animation/SkeletonData.h"

namespace engine {

class Skeleton;

/// One visible attachment of a posed skeleton, in world space.
struct DrawItem {
    int slot = 0;
    const Attachment* attachment = nullptr;  ///< owned by the skeleton data
    /// Shapes: maps the mesh vertices to world space. Sprites: maps the unit square centred on
    /// the origin onto the sprite's place in the world.
    Affine2 world;
    /// Slot colour times the skeleton's tint; multiplies the vertex or sprite colours.
    glm::vec4 color{1.f};
    BlendMode blend = BlendMode::Normal;
};

/// The draw items of a posed skeleton in draw order (back to front). The list is rebuilt each
/// frame into the same storage, so after the first frame building allocates nothing.
class SkeletonDrawList {
public:
    /// Replaces the items with the skeleton's current pose placed by `root` (the owner's world
    /// transform; a negative x scale mirrors). Empty slots and fully transparent ones are left out.
    void Build(const Skeleton& skeleton, const Affine2& root);
    /// The same with the bones placed by `bones` (skeleton space, one per bone of the skeleton)
    /// instead of the skeleton's own pose: a pose on its way between two logic steps.
    void Build(const Skeleton& skeleton, const Affine2& root, std::span<const Affine2> bones);

    const std::vector<DrawItem>& items() const { return items_; }

private:
    std::vector<DrawItem> items_;
};

}  // namespace engine
