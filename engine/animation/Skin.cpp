#include "engine/animation/Skin.h"

#include <utility>

namespace engine {

Skin::Skin(std::string name, int slotCount) : name_(std::move(name)), slots_(static_cast<std::size_t>(slotCount)) {}

const Attachment* Skin::Find(int slot, int nameId) const {
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return nullptr;
    for (const Entry& e : slots_[static_cast<std::size_t>(slot)]) {
        // The pointer aims into the slot's vector, so a later Add to that slot can invalidate it.
        if (e.nameId == nameId) return &e.attachment;
    }
    return nullptr;
}

void Skin::Add(int slot, int nameId, Attachment attachment) {
    // Unlike Find, at() throws on a bad slot, including a negative one, which the cast makes huge.
    auto& entries = slots_.at(static_cast<std::size_t>(slot));
    for (Entry& e : entries) {
        if (e.nameId == nameId) {
            e.attachment = std::move(attachment);
            return;
        }
    }
    entries.push_back({nameId, std::move(attachment)});
}

int Skin::AnimationFor(int animation) const {
    for (const auto& [asked, shown] : standIns_) {
        if (asked == animation) return shown;
    }
    return animation;
}

void Skin::SetAnimationFor(int asked, int shown) {
    for (auto& entry : standIns_) {
        if (entry.first == asked) {
            entry.second = shown;
            return;
        }
    }
    standIns_.emplace_back(asked, shown);
}

int Skin::size() const {
    int n = 0;
    for (const auto& entries : slots_) n += static_cast<int>(entries.size());
    return n;
}

}  // namespace engine
