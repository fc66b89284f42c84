/*
 * Flattens a posed skeleton into draw items by walking its slots in order, which keeps the list
 * back to front.
 */
#include "engine/animation/SkeletonDrawList.h"

#include "engine/animation/Skeleton.h"

namespace engine {

void SkeletonDrawList::Build(const Skeleton& skeleton, const Affine2& root) {
    Build(skeleton, root, skeleton.boneWorlds());
}

void SkeletonDrawList::Build(const Skeleton& skeleton, const Affine2& root, std::span<const Affine2> bones) {
    items_.clear();
    const std::vector<SlotData>& slots = skeleton.data().slots();
    const glm::vec4 tint = skeleton.color();
    for (int i = 0; i < skeleton.slotCount(); ++i) {
        const Attachment* attachment = skeleton.slotAttachment(i);
        if (attachment == nullptr) continue;
        const SlotData& slot = slots[static_cast<std::size_t>(i)];
        const glm::vec4 color = skeleton.slotColor(i) * tint;
        if (color.w <= 0.f) continue;
        Affine2 world = root * bones[static_cast<std::size_t>(slot.bone)];
        // Transforms apply right to left: quad, bone, root. A shape needs no such step, since the
        // loader has already moved its mesh vertices by the attachment's offset.
        if (attachment->type == AttachmentType::Sprite) world = world * attachment->spriteQuad;
        items_.push_back({i, attachment, world, color, slot.blend});
    }
}

}  // namespace engine
