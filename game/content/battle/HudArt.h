#pragma once

#include <memory>

namespace engine {
class Sprite;
}

namespace content {

// The procedural pictures of the battle HUD, drawn once and shared: a soft disc for the round
// buttons and the stick, a ring for the stick's base and a five-pointed star for the star marks.
class HudArt {
public:
    static const std::shared_ptr<engine::Sprite>& Disc();
    static const std::shared_ptr<engine::Sprite>& Ring();
    static const std::shared_ptr<engine::Sprite>& Star();
};

}  // namespace content
