#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The story battle map's backdrop: the arena's own sky outside the story, and one sky per
// chapter in it, chosen by the level being played.
class MapStory : public engine::Component {
public:
    static constexpr int kBackdrops = 5;

    std::array<engine::Ref<engine::GameObject>, kBackdrops> MAP;  // 0: the arena's own, 1-4: the chapters'

    // Which backdrop this fight shows (0 outside the story).
    static int BackdropFor(bool story, int level);

    void Start() override;
};
