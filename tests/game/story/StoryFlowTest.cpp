#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/combat/BaseCharacter.h"
#include "game/match/GameManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameGUI.h"
#include "game/match/InGameManager.h"
#include "game/match/RewardView.h"
#include "game/match/story/MapStory.h"
#include "game/match/story/StoryLevels.h"
#include "game/match/story/StoryList.h"
#include "game/save/DataManager.h"
#include "game/ui/ViewManager.h"
#include "support/StoryWorld.h"

namespace {

using match_test::BattleWorld;
using story_test::StoryWorld;

constexpr int kTapEvery = 6;            // frames between attack taps
constexpr int kFightLimit = 30 * 300;   // frames: the whole clock

// The object path a finger would tap, from the scene root down.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* up = object.transform().parent(); up; up = up->parent()) {
        path = up->gameObject().name() + "/" + path;
    }
    return path;
}

class StoryFlow : public ::testing::Test {
protected:
    // From the level map into the fight of this level, as the player does it.
    void StartLevel(int level) {
        world.Click(StoryWorld::LevelPath(level));
        world.Click(std::string(StoryWorld::kDialog) + "/BTN_FIGHT");
        ASSERT_TRUE(world.game().RunUntil([] { return InGameManager::Current() && InGameManager::Current()->fightStarted(); }));
        battle = InGameManager::Current();
    }

    // Walks at the opponent and keeps attacking until a result or continue screen shows.
    ViewIndex FightToTheEnd() {
        for (int frame = 0; frame < kFightLimit; ++frame) {
            if (BaseCharacter* opponent = battle->npcP2.Get(); opponent && battle->playerP1) {
                const float dx = opponent->transform().position().x - battle->playerP1->transform().position().x;
                world.game().Axis("Horizontal", dx >= 0.0f ? 1.0f : -1.0f);
            }
            if (frame % kTapEvery == 0) {
                world.game().Tap("ATK");
            } else {
                world.game().Frames(1);
            }
            const ViewIndex shown = BattleWorld::CurrentView();
            if (shown == ViewIndex::RewardView || shown == ViewIndex::Reborn) return shown;
        }
        return ViewIndex::None;
    }

    StoryWorld world;
    InGameManager* battle = nullptr;
};

TEST_F(StoryFlow, WinningTheFirstLevelOpensTheSecondAndKeepsItsStars) {
    ASSERT_TRUE(world.Open());
    StartLevel(0);
    EXPECT_EQ(GameManager::I()->gameMode, GameMode::ARCADE);
    EXPECT_EQ(GameManager::I()->npc, 1);
    EXPECT_EQ(GameManager::I()->GetEnemyAILevel(), 0);
    EXPECT_EQ(GameManager::I()->map, StoryList::kStoryMapIndex);
    // The story arena shows the first chapter's sky, and the clock runs.
    MapStory* backdrop = engine::FindObjectOfType<MapStory>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->MAP[1]->activeSelf());
    EXPECT_FALSE(backdrop->MAP[0]->activeSelf());
    ASSERT_TRUE(world.game().RunUntil([] { return InGameBanners::Current()->clockRunning(); }));

    ASSERT_EQ(FightToTheEnd(), ViewIndex::RewardView) << "the first level was not won";
    ASSERT_TRUE(GameManager::I()->isWin);
    auto* result = static_cast<RewardView*>(ViewManager::I()->currentView());
    ASSERT_TRUE(result->storyPanel());
    EXPECT_EQ(StoryLevels::NewestLevel(), 1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("USEBOTTERSTORY_0"));
    const int stars = StoryLevels::StarsEarned(0);
    EXPECT_GE(stars, 1);

    // Claim, and tap again while the map loads: paid exactly once.
    const int before = DataManager::I()->zeni();
    const int total = result->total();
    EXPECT_GE(total, GameManager::kStoryReward + RewardView::kStarBonus);
    const std::string claim = PathOf(result->BTN_CLAIM.Get() ? *result->BTN_CLAIM.Get() : *result->BTN_CLAIM1.Get());
    world.Click(claim);
    result->OnClaim();
    result->OnReplay_win();
    result->OnMainMenu();
    EXPECT_EQ(DataManager::I()->zeni(), before + total);

    // Back on the map: the second level is open, the first keeps its stars.
    ASSERT_TRUE(world.game().RunUntil([] { return StoryWorld::List() != nullptr; }, 30));
    world.game().Seconds(1.5f);
    EXPECT_EQ(BattleWorld::CurrentView(), ViewIndex::EmptyView);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoryLevels::kLevelStoryKey), 1);
    EXPECT_TRUE(StoryWorld::Mark(1, StoryList::kOpenChild));
    EXPECT_FALSE(StoryWorld::Mark(2, StoryList::kOpenChild));
    for (int s = 0; s < 3; ++s) EXPECT_EQ(StoryWorld::Mark(0, 7 + s), s < stars) << "star " << s;
    EXPECT_EQ(DataManager::I()->zeni(), before + total);
}

// Progress is counted when a story win is paid: only a first win of the newest level opens the next.
TEST(StoryProgress, OnlyAFirstWinOfTheNewestLevelOpensTheNext) {
    StoryWorld world;
    ASSERT_TRUE(world.battle().BootToMainScene());
    GameManager* rules = GameManager::I();
    rules->gameMode = GameMode::ARCADE;
    struct Case {
        int newest, played, after;
    };
    for (const Case c : {Case{0, 0, 1}, Case{1, 0, 1}, Case{20, 3, 20}, Case{20, 20, 21}, Case{35, 35, 35}, Case{35, 8, 35}}) {
        engine::PlayerPrefs::SetInt(StoryLevels::kStoryLevelKey, c.newest);
        engine::PlayerPrefs::SetInt(StoryLevels::kStoryNowKey, c.played);
        EXPECT_EQ(rules->GetZenieReward(), GameManager::kStoryReward);
        EXPECT_EQ(StoryLevels::NewestLevel(), c.after) << "newest " << c.newest << ", played " << c.played;
    }
}

// With the fighters at a standstill the clock runs out; then the player drains and falls.
TEST_F(StoryFlow, TheClockRunningOutDrainsThePlayerUntilItFalls) {
    ASSERT_TRUE(world.Open());
    StartLevel(0);
    BattleWorld::Truce();
    ASSERT_TRUE(world.game().RunUntil([] { return InGameGUI::EndTIme; }, 30 * 310));
    BaseCharacter* player = battle->playerP1.Get();
    ASSERT_NE(player, nullptr);
    const float start = player->HP();
    world.game().Seconds(1.0f);
    EXPECT_LT(player->HP(), start);
    ASSERT_TRUE(world.game().RunUntil([] {
        const ViewIndex shown = BattleWorld::CurrentView();
        return shown == ViewIndex::Reborn || shown == ViewIndex::RewardView;
    }, 30 * 120));
    EXPECT_LE(player->HP(), 0.0f);
    EXPECT_FALSE(GameManager::I()->isWin);
}

}  // namespace
