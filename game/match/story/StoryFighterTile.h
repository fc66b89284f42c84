#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// One tile of the story fighter list: the fighter's avatar, a lock cover over fighters not owned
// and a highlight frame around the chosen one.
class StoryFighterTile : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::GameObject> lockCover;
    engine::Ref<engine::GameObject> highlight;

    // Shows the avatar of that image and the owned or locked look.
    void ShowData(const std::string& image, bool owned);
    void SetHighlight(bool on);
    // Replaces the tile's click handler.
    void SetClick(std::function<void()> onClick);
};
