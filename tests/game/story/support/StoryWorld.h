#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/UiTestDriver.h"
#include "game/core/SceneIndex.h"
#include "game/match/GameManager.h"
#include "game/match/story/StoryController.h"
#include "game/match/story/StoryList.h"
#include "game/match/InGameBanners.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/match/support/BattleWorld.h"

namespace story_test {

// The whole game booted headless, with the story scene opened by name as the mode screen does.
class StoryWorld {
public:
    static constexpr const char* kMap = "StoryCanvas/StoryList";
    static constexpr const char* kDialog = "StoryCanvas/StoryList/DialogEnemy/Panel";

    match_test::BattleWorld& battle() { return battle_; }
    testing_support::TestGame& game() { return battle_.game(); }

    // Boots and opens the story; true once the map is up and its loading overlay gone.
    bool Open() {
        if (!battle_.BootToMainScene()) return false;
        engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
        return Reopen();
    }
    // Loads the story scene again (as coming back from a fight does).
    bool Reopen() {
        GameManager::I()->gameMode = GameMode::ARCADE;
        engine::World::Current()->scenes().LoadScene(SceneIndex::kLevelStory);
        if (!game().RunUntil([] { return StoryController::Instance && List(); }, 10)) return false;
        game().Seconds(StoryController::kLoadingSeconds + 0.1f);
        return true;
    }

    static StoryList* List() {
        engine::GameObject* map = engine::UiTestDriver::FindByPath(kMap);
        return map ? map->GetComponent<StoryList>() : nullptr;
    }
    static std::string LevelPath(int level) {
        return std::string(kMap) + "/Chapters/Chapter" + std::to_string(level / 9 + 1) + "/Level" + std::to_string(level);
    }
    // Whether child `index` of level button `level` is shown.
    static bool Mark(int level, int index) {
        engine::GameObject* button = List()->ListLevel[static_cast<size_t>(level)].Get();
        return button->transform().GetChild(index)->gameObject().activeSelf();
    }
    // Opens the story fighter list from the map's top bar; the panel once it is up, or nullptr.
    engine::GameObject* OpenFighterList() {
        Click("StoryCanvas/StoryList/TopBar/BTN_FIGHTER");
        game().Seconds(StoryController::kLoadingSeconds + 0.1f);
        return engine::UiTestDriver::FindByPath("StoryCanvas/SelectCharacter");
    }
    void Click(const std::string& path) {
        const engine::UiPathClick click = engine::UiTestDriver::ClickPath(path);
        EXPECT_TRUE(click.ok) << click.error;
        game().Frames(1);
    }

private:
    match_test::BattleWorld battle_;
};

}  // namespace story_test
