/*
 * Takes over the loaded parts by move, settles which skin is the default, and answers name lookups
 * by a linear scan that gives the first match or -1.
 */
#include "engine/animation/SkeletonData.h"

#include <utility>

namespace engine {

SkeletonData::SkeletonData(std::string name, std::vector<BoneData> bones, std::vector<SlotData> slots,
                           std::vector<Skin> skins, std::vector<Animation> animations,
                           std::vector<std::string> eventNames)
    : name_(std::move(name)), bones_(std::move(bones)), slots_(std::move(slots)), skins_(std::move(skins)),
      animations_(std::move(animations)), eventNames_(std::move(eventNames)) {
    // Runs in the body because it searches skins_, which the initialiser list has just filled.
    defaultSkin_ = FindSkin("default");
    if (defaultSkin_ < 0) {
        skins_.emplace_back("default", static_cast<int>(slots_.size()));
        defaultSkin_ = static_cast<int>(skins_.size()) - 1;
    }
}

int SkeletonData::FindSkin(std::string_view name) const {
    for (std::size_t i = 0; i < skins_.size(); ++i) {
        if (skins_[i].name() == name) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::FindAnimation(std::string_view name) const {
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        if (animations_[i].name() == name) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::FindEvent(std::string_view name) const { return FindName(eventNames_, name); }

int SkeletonData::FindName(const std::vector<std::string>& names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
