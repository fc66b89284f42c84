#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/animation/Animation.h"
#include "engine/animation/BoneTransform.h"
#include "engine/animation/Skin.h"

namespace engine {

/// A bone of the skeleton; parents come before their children.
struct BoneData {
    std::string name;
    int parent = -1;  // -1 for the root
    BoneTransform setup;
    float length = 0.f;  // world units, for tools and debug drawing
};

/// How a slot's pixels combine with what is behind them.
enum class BlendMode { Normal, Additive };

/// A drawing place on a bone; slots draw in their order (first is furthest back).
struct SlotData {
    std::string name;
    int bone = 0;
    glm::vec4 color{1.f};
    int attachment = -1;  // setup attachment name id, -1 for none
    BlendMode blend = BlendMode::Normal;
};

/// Everything loaded from one skeleton file: bones, slots, skins, animations and the interned
/// event names (attachment names are interned to ids by the loader). Immutable and shared by
/// every skeleton instance made from it.
class SkeletonData {
public:
    /// Assembled by the loader; skins must have been made for slots.size() slots, and the
    /// default skin is the one named "default" (an empty one is added when there is none).
    SkeletonData(std::string name, std::vector<BoneData> bones, std::vector<SlotData> slots,
                 std::vector<Skin> skins, std::vector<Animation> animations, std::vector<std::string> eventNames);

    /// The skeleton's name, used in log lines.
    const std::string& name() const { return name_; }
    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<Skin>& skins() const { return skins_; }
    const std::vector<Animation>& animations() const { return animations_; }
    const std::vector<std::string>& eventNames() const { return eventNames_; }
    /// The shared attachments every skin falls back to.
    const Skin& defaultSkin() const { return skins_[static_cast<std::size_t>(defaultSkin_)]; }

    /// Index lookups by name; -1 when there is none. No allocation.
    int FindBone(std::string_view name) const { return Find(bones_, name); }
    int FindSlot(std::string_view name) const { return Find(slots_, name); }
    int FindSkin(std::string_view name) const;
    int FindAnimation(std::string_view name) const;
    int FindEvent(std::string_view name) const;

private:
    template <class T>
    static int Find(const std::vector<T>& items, std::string_view name) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }
    static int FindName(const std::vector<std::string>& names, std::string_view name);

    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<Skin> skins_;
    std::vector<Animation> animations_;
    std::vector<std::string> eventNames_;
    int defaultSkin_ = 0;
};

}  // namespace engine
