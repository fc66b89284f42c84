#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Attachment.h"

namespace engine {

/// A named set of attachments, each filed under a slot and an attachment name. A fighter's skin
/// holds what differs from the skeleton's "default" skin; lookups fall back to the default.
class Skin {
public:
    /// An empty skin for a skeleton with this many slots.
    Skin(std::string name, int slotCount);

    const std::string& name() const { return name_; }
    /// The attachment filed under (slot, attachment name id), or null.
    const Attachment* Find(int slot, int nameId) const;
    /// Files an attachment, replacing one of the same slot and name.
    void Add(int slot, int nameId, Attachment attachment);
    /// Number of attachments in the skin.
    int size() const;
    /// Calls visit(slot, nameId, attachment) for every attachment, by slot and in the order they
    /// were filed.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
            for (const Entry& e : slots_[slot]) visit(static_cast<int>(slot), e.nameId, e.attachment);
        }
    }
    /// Number of slots the skin was made for.
    int slotCount() const { return static_cast<int>(slots_.size()); }

    /// The animation (index into the skeleton's animations) this skin plays when `animation` is
    /// asked for: a fighter's own idle in place of the shared one. `animation` itself when the
    /// skin has no stand-in for it.
    int AnimationFor(int animation) const;
    /// Files `shown` as the stand-in for `asked`, replacing an earlier one.
    void SetAnimationFor(int asked, int shown);
    /// Every (asked, shown) pair, in the order they were filed.
    const std::vector<std::pair<int, int>>& animationStandIns() const { return standIns_; }

private:
    struct Entry {
        int nameId;
        Attachment attachment;
    };
    std::string name_;
    std::vector<std::vector<Entry>> slots_;
    std::vector<std::pair<int, int>> standIns_;
};

}  // namespace engine
