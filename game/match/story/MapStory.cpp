/*
 * Picks one of the five backdrops when the component starts and hides the others, going by the
 * game mode and the stored current level.
 */
#include "game/match/story/MapStory.h"

#include "engine/core/GameObject.h"
#include "game/match/GameManager.h"
#include "game/match/story/StoryLevels.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;

int MapStory::BackdropFor(bool story, int level) {
    if (!story) return 0;
    // Level 8 still gets backdrop 1 and level 9 gets 2; 27 and up get 4.
    if (level < 9) return 1;
    if (level < 18) return 2;
    if (level < 27) return 3;
    return 4;
}

void MapStory::Start() {
    const int shown = BackdropFor(GameManager::I()->gameMode == GameMode::ARCADE, StoryLevels::CurrentLevel());
    for (int i = 0; i < kBackdrops; ++i) {
        Show(MAP[static_cast<size_t>(i)], i == shown);
    }
}
