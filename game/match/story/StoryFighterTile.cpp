/*
 * Paints one fighter tile on request and remembers nothing about it, so the caller has to pass the
 * image, the ownership and the click handler again whenever they change.
 */
#include "game/match/story/StoryFighterTile.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/GameConfig.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;

void StoryFighterTile::ShowData(const std::string& image, bool owned) {
    if (engine::Image* picture = avatar.Get()) {
        picture->SetSprite(engine::Resources::Load<engine::Sprite>(fmt::format(GameConfig::MENU_AVATAR_PATH, image)));
    }
    Show(lockCover, !owned);
}

void StoryFighterTile::SetHighlight(bool on) {
    Show(highlight, on);
}

void StoryFighterTile::SetClick(std::function<void()> onClick) {
    engine::Button* b = button.Get();
    if (!b) return;
    // Clearing first keeps repeated calls from stacking handlers, which would make one press act
    // several times; an empty function leaves the tile with no handler.
    b->onClick().RemoveAllListeners();
    if (onClick) b->onClick().AddListener(std::move(onClick));
}
