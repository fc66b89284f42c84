/*
 * Times a battle's opening up to the moment the fighters get control, and checks what surrounds
 * it: the second opening after a continue, the help page of a first fight and the name in the HUD.
 * A test boots to the main scene, then prepares the preferences and GameManager, and loads the
 * battle last. SecondsToControl does the timing by running the game until fightStarted turns true.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/match/GameManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameGUI.h"
#include "game/match/InGameManager.h"
#include "engine/ui/Text.h"
#include "game/match/HelpView.h"
#include "game/match/Hub.h"
#include "game/ui/DialogManager.h"
#include "support/BattleWorld.h"

namespace {

// Seconds of game time from the battle scene's start until the fighters have control.
float SecondsToControl(match_test::BattleWorld& battle) {
    // The count starts at the call, not at the scene's load. The continue test calls this once the
    // fight image is up, so it measures just the 0.8 s that remain.
    const double start = engine::Time::timeAsDouble();
    EXPECT_TRUE(battle.game().RunUntil([] { return InGameManager::Current()->fightStarted(); }));
    return static_cast<float>(engine::Time::timeAsDouble() - start);
}

class OpeningTest : public ::testing::TestWithParam<GameMode> {};

TEST_P(OpeningTest, HandsOverControlAfterTheOpening) {
    match_test::BattleWorld battle;
    ASSERT_TRUE(battle.BootToMainScene());
    engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);  // not the first fight: no help page
    GameManager::I()->gameMode = GetParam();
    ASSERT_TRUE(battle.LoadBattle());
    // ARCADE opens 2 s longer than the other three modes. The tolerance, 1.5f / 30.0f, is 0.05 s:
    // one and a half frames at 30 frames per second.
    const float expected = GetParam() == GameMode::ARCADE ? 5.5f : 3.5f;
    EXPECT_NEAR(SecondsToControl(battle), expected, 1.5f / 30.0f);
    EXPECT_TRUE(InGameGUI::Current()->menuBtn->activeSelf());  // the pause button comes with control
}

INSTANTIATE_TEST_SUITE_P(Modes, OpeningTest,
                         ::testing::Values(GameMode::VERSUS, GameMode::SURVIVAL, GameMode::TRANING, GameMode::ARCADE));

TEST(Opening, AContinuePlaysReadyAndFightAgain) {
    match_test::BattleWorld battle;
    ASSERT_TRUE(battle.BootToMainScene());
    engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
    GameManager::I()->gameMode = GameMode::VERSUS;
    ASSERT_TRUE(battle.LoadBattle());
    SecondsToControl(battle);
    InGameManager* manager = InGameManager::Current();
    manager->Reborn();
    // Loading the battle played the first opening, so the continue brings the count to 2.
    EXPECT_EQ(manager->openings(), 2);
    EXPECT_EQ(manager->RebornCounter, 1);
    EXPECT_FALSE(manager->fightStarted());
    InGameBanners* banners = InGameBanners::Current();
    // The waits run one after the other, so the fight image has to be active at or after the
    // moment the ready image was.
    EXPECT_TRUE(battle.game().RunUntil([&] { return banners->readyImg->gameObject().activeSelf(); }, 60));
    EXPECT_TRUE(battle.game().RunUntil([&] { return banners->fightImg->gameObject().activeSelf(); }, 60));
    EXPECT_NEAR(SecondsToControl(battle), 0.8f, 1.5f / 30.0f);
}

TEST(Opening, TheFirstFightStopsForTheHelpPageOnce) {
    match_test::BattleWorld battle;
    ASSERT_TRUE(battle.BootToMainScene());
    GameManager::I()->gameMode = GameMode::VERSUS;
    // The page opens only while this key is absent. With the key already stored, the wait for time
    // scale 0 below would run out.
    ASSERT_FALSE(engine::PlayerPrefs::HasKey(InGameBanners::kFirstFightKey));
    ASSERT_TRUE(battle.LoadBattle());
    ASSERT_TRUE(battle.game().RunUntil([] { return engine::Time::timeScale() == 0.0f; }, 200));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(InGameBanners::kFirstFightKey));
    BaseDialog* help = DialogManager::CurrentDialog();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->dialogID, DialogIndex::Help);
    battle.game().Frames(10);
    EXPECT_FALSE(InGameManager::Current()->fightStarted());  // the game stands still under the page
    // Closing sets the time scale back to 1. Until then the opening cannot go on, so fightStarted
    // stays false.
    static_cast<HelpView*>(help)->OnClose();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(battle.game().RunUntil([] { return InGameManager::Current()->fightStarted(); }, 60));
}

}  // namespace

// The HUD shows the gift fighter of slot 35 under its real name, not the internal one.
TEST(Opening, TheHudShowsEachFighterByItsDisplayName) {
    match_test::BattleWorld battle;
    ASSERT_TRUE(battle.BootToMainScene());
    engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
    GameManager::I()->gameMode = GameMode::VERSUS;
    GameManager::I()->npc = 35;
    ASSERT_TRUE(battle.LoadBattle());
    SecondsToControl(battle);
    const Hub& panel = *InGameGUI::Current()->p2Hub;
    // The panel's stored name and the label's text are compared separately, so a right name that
    // does not reach the label fails too.
    EXPECT_EQ(panel.nameText(), "Ulvar Frostcrown");
    EXPECT_EQ(panel.Name_Chrt->text(), "Ulvar Frostcrown");
}
