#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/animation/Affine2.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Attachment.h"
#include "engine/animation/BoneTransform.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/Skin.h"

namespace engine {

/// One posable instance of a skeleton: bone local and world transforms, slot colours and
/// attachments, the current skin and an overall tint. Starts in the setup pose with the
/// default skin. World transforms are relative to the skeleton's origin; the owner's placement
/// is applied when drawing.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    /// Switches to the named skin; slots keep their attachment names, now looked up in the new
    /// skin first. An unknown name logs one error and changes nothing.
    bool SetSkin(std::string_view name);
    /// The current skin ("default" until another is set).
    const Skin& skin() const { return *skin_; }

    /// Slot colours and attachments back to the setup pose.
    void SetSlotsToSetupPose();
    /// Bone transforms back to the setup pose (world transforms updated).
    void SetBonesToSetupPose();
    /// Both of the above.
    void SetToSetupPose();

    /// Writable pose for animations; call UpdateWorldTransform afterwards.
    PoseView Pose();
    /// Resolves slot attachments through the skin and recomputes bone world transforms.
    void UpdateWorldTransform();

    const BoneTransform& boneLocal(int bone) const { return locals_[static_cast<std::size_t>(bone)]; }
    /// Bone space to skeleton space, as of the last UpdateWorldTransform.
    const Affine2& boneWorld(int bone) const { return worlds_[static_cast<std::size_t>(bone)]; }
    /// Every bone's world transform, by bone index.
    const std::vector<Affine2>& boneWorlds() const { return worlds_; }

    int slotCount() const { return static_cast<int>(slotColors_.size()); }
    glm::vec4 slotColor(int slot) const { return slotColors_[static_cast<std::size_t>(slot)]; }
    /// The attachment the slot draws (null when empty or when no skin has that name there).
    const Attachment* slotAttachment(int slot) const { return slotAttachments_[static_cast<std::size_t>(slot)]; }

    /// Tint multiplied into every slot's colour when drawing (white by default).
    glm::vec4 color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }

private:
    const Attachment* Resolve(int slot, int nameId) const;
    void ResolveAttachments();

    std::shared_ptr<const SkeletonData> data_;
    const Skin* skin_;
    std::vector<BoneTransform> locals_;
    std::vector<Affine2> worlds_;
    std::vector<glm::vec4> slotColors_;
    std::vector<int> slotNames_;
    std::vector<int> resolvedNames_;
    std::vector<const Attachment*> slotAttachments_;
    glm::vec4 color_{1.f};
};

}  // namespace engine
