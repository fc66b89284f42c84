/*
 * Holds one posed instance of shared skeleton data: local and world bone transforms, slot colours,
 * and the attachment shown in each slot. Slots store attachment name ids, and the pointers found
 * for them are cached beside the ids they were resolved from. After locals or name ids change,
 * UpdateWorldTransform must run to refresh both the cached pointers and the world matrices.
 */
#include "engine/animation/Skeleton.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

// Id -1 paired with a null attachment is already a consistent cache, so the setup pose only looks
// up slots that name something.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      skin_(&data_->defaultSkin()),
      locals_(data_->bones().size()),
      worlds_(data_->bones().size()),
      slotColors_(data_->slots().size()),
      slotNames_(data_->slots().size(), -1),
      resolvedNames_(data_->slots().size(), -1),
      slotAttachments_(data_->slots().size(), nullptr) {
    SetToSetupPose();
}

bool Skeleton::SetSkin(std::string_view name) {
    const int index = data_->FindSkin(name);
    if (index < 0) {
        Log::Errorf("skeleton '{}': no skin named '{}'", data_->name(), name);
        return false;
    }
    skin_ = &data_->skins()[static_cast<std::size_t>(index)];
    // The same name id can mean another attachment in the new skin, so every slot is looked up
    // again; ResolveAttachments would skip the unchanged ids.
    for (std::size_t i = 0; i < slotAttachments_.size(); ++i) {
        slotAttachments_[i] = Resolve(static_cast<int>(i), slotNames_[i]);
        resolvedNames_[i] = slotNames_[i];
    }
    return true;
}

void Skeleton::SetSlotsToSetupPose() {
    const std::vector<SlotData>& slots = data_->slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slotColors_[i] = slots[i].color;
        slotNames_[i] = slots[i].attachment;
    }
    ResolveAttachments();
}

void Skeleton::SetBonesToSetupPose() {
    const std::vector<BoneData>& bones = data_->bones();
    for (std::size_t i = 0; i < bones.size(); ++i) locals_[i] = bones[i].setup;
    UpdateWorldTransform();
}

void Skeleton::SetToSetupPose() {
    SetSlotsToSetupPose();
    SetBonesToSetupPose();
}

PoseView Skeleton::Pose() { return {locals_, slotColors_, slotNames_}; }

void Skeleton::UpdateWorldTransform() {
    ResolveAttachments();
    const std::vector<BoneData>& bones = data_->bones();
    // Parents must come before their children in the bone list, because a child reads its parent's
    // world matrix from this same pass.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BoneTransform& t = locals_[i];
        const Affine2 local = Affine2::FromTRS(t.x, t.y, t.rotation, t.scaleX, t.scaleY);
        worlds_[i] = bones[i].parent < 0 ? local : worlds_[static_cast<std::size_t>(bones[i].parent)] * local;
    }
}

const Attachment* Skeleton::Resolve(int slot, int nameId) const {
    if (nameId < 0) return nullptr;
    // The current skin wins, and the default skin fills in whatever it lacks.
    if (const Attachment* a = skin_->Find(slot, nameId)) return a;
    return data_->defaultSkin().Find(slot, nameId);
}

void Skeleton::ResolveAttachments() {
    for (std::size_t i = 0; i < slotNames_.size(); ++i) {
        if (slotNames_[i] == resolvedNames_[i]) continue;
        slotAttachments_[i] = Resolve(static_cast<int>(i), slotNames_[i]);
        resolvedNames_[i] = slotNames_[i];
    }
}

}  // namespace engine
