/*
 * Checks the fight clock and the two stars judged when a story fight is won. The fixture boots the
 * game, loads a story battle and waits until the clock runs; the tests then let it run down, set
 * the win flags by hand and read the stars from the static flags and from the saved preferences.
 * The health star has its own battle and sets the player's panel directly. Preferences and game
 * mode must be set before LoadBattle, since they describe the battle to load.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameGUI.h"
#include "game/match/Hub.h"
#include "game/match/InGameManager.h"
#include "support/BattleWorld.h"

namespace {

TEST(Clock, TextShowsMinutesAndSecondsWithLeadingZeros) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Parts of a second are cut off, not rounded: 59.99 must read 00 : 59, where rounding would
    // give 60 seconds.
    const Case cases[] = {{300.0f, "05 : 00"}, {65.5f, "01 : 05"}, {59.99f, "00 : 59"},
                          {120.0f, "02 : 00"}, {9.5f, "00 : 09"},  {0.0f, "00 : 00"}};
    for (const Case& c : cases) EXPECT_EQ(InGameBanners::ClockText(c.seconds), c.text) << c.seconds;
}

// A story fight whose clock is running.
class StoryClock : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(battle.BootToMainScene());
        engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
        engine::PlayerPrefs::SetInt(GameManager::kStoryNowKey, level);
        GameManager::I()->gameMode = GameMode::ARCADE;
        ASSERT_TRUE(battle.LoadBattle());
        banners = InGameBanners::Current();
        // The clock does not run from the first frame of a battle, so the tests wait for it;
        // otherwise WinWith could end a fight that has not begun.
        ASSERT_TRUE(battle.game().RunUntil([&] { return banners->clockRunning(); }));
        match_test::BattleWorld::Truce();
    }

    // Runs the clock down to this many seconds left, then the player wins there.
    void WinWith(double secondsLeft) {
        // The small allowance absorbs rounding in the summed frame times. Without it, 120 seconds
        // could be missed by a hair and reached a frame later, when the quick star is already
        // lost.
        ASSERT_TRUE(battle.game().RunUntil([&] { return banners->times() <= secondsLeft + 0.0005; }, 10000));
        GameManager::I()->isWin = true;
        // The win is set before the clock is stopped, so the frames that follow see a decided
        // fight when they judge the stars.
        InGameGUI::PauseTime = true;
        battle.game().Frames(2);
        EXPECT_FALSE(banners->clockRunning());
    }

    // Saved per level: the level number is appended to the key, so a star on level 4 says nothing
    // about the others.
    bool QuickStarKey() const { return engine::PlayerPrefs::HasKey(InGameBanners::kQuickStarKey + std::to_string(level)); }

    match_test::BattleWorld battle;
    // Not owned; it points into the loaded battle and is valid only after SetUp.
    InGameBanners* banners = nullptr;
    const int level = 4;
};

TEST_F(StoryClock, WinningWithTwoMinutesLeftEarnsTheQuickStar) {
    WinWith(120.0);
    EXPECT_TRUE(InGameGUI::star3minute);
    EXPECT_TRUE(QuickStarKey());
    EXPECT_EQ(banners->TimeOut->text(), "02 : 00");
}

TEST_F(StoryClock, WinningATenthLaterEarnsNoQuickStar) {
    // Together with the test above this pins the limit: exactly 120 seconds still earns the star,
    // 119.9 does not.
    WinWith(119.9);
    EXPECT_FALSE(InGameGUI::star3minute);
    EXPECT_FALSE(QuickStarKey());
}

TEST_F(StoryClock, TheWarningShowsForTheLastTenSecondsAndTheDrainStartsAtZero) {
    InGameGUI* hud = InGameGUI::Current();
    // Stops just above ten seconds to see the warning still hidden; two frames later it must show.
    ASSERT_TRUE(battle.game().RunUntil([&] { return banners->times() <= 10.05; }, 10000));
    EXPECT_FALSE(hud->Warning->activeSelf());
    battle.game().Frames(2);
    EXPECT_TRUE(hud->Warning->activeSelf());
    EXPECT_FALSE(InGameGUI::EndTIme);
    // At zero the warning goes away again, the clock stops, and running out of time earns no quick
    // star.
    ASSERT_TRUE(battle.game().RunUntil([] { return InGameGUI::EndTIme; }, 400));
    EXPECT_FALSE(hud->Warning->activeSelf());
    EXPECT_FALSE(banners->clockRunning());
    EXPECT_FALSE(QuickStarKey());
}

TEST_F(StoryClock, StandsStillWhileTheGameIsPaused) {
    battle.game().Frames(30);
    const double before = banners->times();
    engine::Time::SetTimeScale(0.0f);
    battle.game().Frames(30);
    EXPECT_EQ(banners->times(), before);
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace

namespace {

// The health star is judged on the player's panel once a story fight is decided.
class HealthStar : public ::testing::TestWithParam<std::pair<int, bool>> {};

TEST_P(HealthStar, NeedsSeventyPercentOfTheBar) {
    const auto [percent, earned] = GetParam();
    match_test::BattleWorld battle;
    ASSERT_TRUE(battle.BootToMainScene());
    engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
    engine::PlayerPrefs::SetInt(GameManager::kStoryNowKey, 12);
    GameManager::I()->gameMode = GameMode::ARCADE;
    ASSERT_TRUE(battle.LoadBattle());
    battle.game().Frames(2);
    match_test::BattleWorld::Truce();
    Hub* panel = InGameGUI::Current()->p1Hub.Get();
    ASSERT_NE(panel, nullptr);
    constexpr float kMaxHp = 1000.0f;
    // For 70 percent this is 700 of 1000, handed to the panel as share, maximum and value, which
    // must agree with each other.
    const float hp = kMaxHp * static_cast<float>(percent) / 100.0f;
    panel->SetHp(hp / kMaxHp, kMaxHp, hp);
    GameManager::I()->isWin = true;
    InGameGUI::PauseTime = true;
    battle.game().Frames(2);
    EXPECT_EQ(InGameManager::star80hp, earned);
    // The flag and the key say 80, but the limit these cases set is 70 percent. The 12 is the
    // story level chosen above.
    EXPECT_EQ(engine::PlayerPrefs::HasKey("HP_80_12"), earned);
}

// 70 and 69 sit on either side of the limit and show that 70 itself is enough.
INSTANTIATE_TEST_SUITE_P(Percent, HealthStar,
                         ::testing::Values(std::make_pair(70, true), std::make_pair(69, false), std::make_pair(100, true)));

}  // namespace
