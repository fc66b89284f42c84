/*
 * Runs the view manager on recording views whose walk times the tests choose. A switch walks the
 * current view out, sets the next one up off screen, moves it in, walks it in and then runs the
 * callback. The tests step frames through that sequence and check the recorded calls, the history
 * in stackView and what is left spawned in the pool. The last two tests need no switching and
 * check the saved counters and first-run values in PlayerPrefs.
 */
#include "game/ui/ViewManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/pool/PoolManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ui/support/ScriptedViews.h"
#include "support/TestGame.h"

namespace {

using ui_test::Calls;
using ui_test::RecordingView;
using Stack = std::vector<ViewIndex>;
using Strings = std::vector<std::string>;

// Starts each test with EmptyView on screen and a manager that has finished its start. The walk
// times and the call list are statics shared between tests, so SetUp resets them before the first
// switch.
class ViewManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        RecordingView::walkInSeconds = 0.0f;
        RecordingView::walkOutSeconds = 0.0f;
        game.world().Adopt(
            ui_test::ViewManagerWith({"EmptyView", "MenuView", "SelectModeView", "ShopView", "PrepareFightView"}));
        game.Frames(2);
        ASSERT_TRUE(Views().initialized());
        ASSERT_EQ(Shown(), ViewIndex::EmptyView);
    }
    void TearDown() override {
        // Put back so that a walk time set by one test does not slow down views used elsewhere.
        RecordingView::walkInSeconds = 0.0f;
        RecordingView::walkOutSeconds = 0.0f;
    }

    ViewManager& Views() { return *ViewManager::I(); }
    // Reads as None while no view is on screen, so callers need no null check.
    ViewIndex Shown() { return Views().currentView() ? Views().currentView()->viewID : ViewIndex::None; }
    // Switches and runs frames until the view is on screen.
    void Show(ViewIndex index) {
        ViewManager::SwitchView(index);
        // Waiting for nextView to empty as well keeps a switch that is still under way from
        // passing as finished.
        ASSERT_TRUE(game.RunUntil([&] { return Shown() == index && !Views().nextView(); }, 30));
    }

    testing_support::TestGame game;
};

TEST_F(ViewManagerTest, GoingBackToTheViewOneCameFromPopsTheHistory) {
    // The history is static and still holds what earlier tests pushed.
    ViewManager::stackView.clear();
    Show(ViewIndex::MenuView);
    Show(ViewIndex::SelectModeView);
    // Each switch pushes the view it leaves: EmptyView on the way to the menu, then MenuView on
    // the way to mode select. Returning to MenuView, the top entry, takes it off and pushes
    // nothing, which leaves EmptyView alone.
    EXPECT_EQ(ViewManager::stackView, (Stack{ViewIndex::EmptyView, ViewIndex::MenuView}));
    Show(ViewIndex::MenuView);
    EXPECT_EQ(ViewManager::stackView, (Stack{ViewIndex::EmptyView}));

    ViewManager::stackView.clear();
    Show(ViewIndex::ShopView);
    ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return Shown() == ViewIndex::MenuView; }, 30));
    // The view that was left is pushed here too, so SwitchPrevious below has ShopView to go back
    // to and uses the entry up.
    EXPECT_EQ(ViewManager::stackView, (Stack{ViewIndex::ShopView}));

    ViewManager::SwitchPrevious(nullptr, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return Shown() == ViewIndex::ShopView; }, 30));
    EXPECT_TRUE(ViewManager::stackView.empty());
    // With nothing left in the history this logs an error.
    ViewManager::SwitchPrevious(nullptr, nullptr);
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, "empty history"), 1);
}

TEST_F(ViewManagerTest, AViewIsSetUpOffScreenThenWalksInAndTheCallbackRunsLast) {
    Calls().clear();
    int callbacks = 0;
    // A walk-in that takes time separates the moment the view is on screen from the moment its
    // callback runs.
    RecordingView::walkInSeconds = 0.4f;
    ViewManager::SwitchView(ViewIndex::MenuView, [&] {
        Calls().push_back("callback");
        ++callbacks;
    });
    ASSERT_TRUE(game.RunUntil([&] { return Shown() == ViewIndex::MenuView; }, 30));
    View* menu = Views().currentView();
    // Setup recorded where the view stood at that time: at the stand-by position, before the move
    // to the origin checked next.
    EXPECT_EQ(RecordingView::setupPosition, Views().standByPos);
    EXPECT_EQ(menu->transform().localPosition(), Views().originPos);
    EXPECT_EQ(menu->transform().parent(), &Views().transform());
    const double walkInStart = engine::Time::timeAsDouble();
    ASSERT_TRUE(game.RunUntil([&] { return callbacks > 0; }, 60));
    // The callback waits for the walk-in to end. The tolerance is one and a half frames at 30 per
    // second, or 0.05 s.
    EXPECT_NEAR(engine::Time::timeAsDouble() - walkInStart, 0.4, 1.5 / 30.0);
    const Strings expected = {"EmptyView:PreWalkOut", "EmptyView:WalkOut", "EmptyView:WalkedOut", "MenuView:Setup",
                              "MenuView:PreWalkIn",   "MenuView:WalkIn",   "MenuView:WalkedIn",   "callback"};
    EXPECT_EQ(Calls(), expected);
    // The blank view went back to its pool.
    EXPECT_EQ(engine::PoolManager::Get(ViewManager::kPoolName)->Counts("EmptyView").spawned, 0);
}

TEST_F(ViewManagerTest, ASwitchDuringAWalkOutReplacesTheRequestAndItsCallback) {
    Show(ViewIndex::MenuView);
    ViewManager::stackView.clear();
    Calls().clear();
    RecordingView::walkOutSeconds = 0.5f;
    bool shopCallback = false;
    bool modeCallback = false;
    ViewManager::SwitchView(ViewIndex::ShopView, [&] { shopCallback = true; });
    // Stops 0.2 s into a walk-out of 0.5 s, so the shop request is still pending when the next
    // switch comes in.
    game.Seconds(0.2f);
    ViewManager::SwitchView(ViewIndex::SelectModeView, [&] { modeCallback = true; });
    ASSERT_TRUE(game.RunUntil([&] { return modeCallback; }, 90));
    EXPECT_FALSE(shopCallback);
    EXPECT_EQ(Shown(), ViewIndex::SelectModeView);
    // The menu walked out again from the start and was pushed by both switches.
    const Strings walkOuts = {"MenuView:PreWalkOut", "MenuView:WalkOut", "MenuView:PreWalkOut", "MenuView:WalkOut",
                              "MenuView:WalkedOut"};
    // Only the first five calls are compared, because those after them belong to the entry of
    // SelectModeView. That callback has already run, so the list is long enough.
    EXPECT_EQ(Strings(Calls().begin(), Calls().begin() + 5), walkOuts);
    EXPECT_EQ(ViewManager::stackView, (Stack{ViewIndex::MenuView, ViewIndex::MenuView}));
    // The replaced request leaves no shop view spawned.
    EXPECT_EQ(engine::PoolManager::Get(ViewManager::kPoolName)->Counts("ShopView").spawned, 0);
}

TEST_F(ViewManagerTest, AnIndexWithoutAViewLeavesTheScreenEmpty) {
    struct Case {
        ViewIndex index;
        const char* line;
    };
    // Two of these names have no prefab in the pool. SettingView has one, but its object carries
    // no View component, and the outcome has to be the same.
    for (const Case c : {Case{ViewIndex::UnlockFighterView, "[ViewManager] Not found UnlockFighterView"},
                         Case{ViewIndex::SettingView, "[ViewManager] Not found SettingView"},
                         Case{ViewIndex::CasinoView, "[ViewManager] Not found CasinoView"}}) {
        // From the second round on this starts with no view on screen, so it also shows that the
        // manager recovers from a failed switch.
        Show(ViewIndex::MenuView);
        bool called = false;
        engine::LogCapture log;
        ViewManager::SwitchView(c.index, [&] { called = true; });
        game.Frames(10);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.line), 1) << c.line;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 1) << c.line;
        EXPECT_EQ(Views().currentView(), nullptr);
        EXPECT_FALSE(called);
    }
    // The object without a view must not stay spawned after the failure.
    EXPECT_EQ(engine::PoolManager::Get(ViewManager::kPoolName)->Counts("SettingView").spawned, 0);
}

TEST(ViewManagerStart, TheFirstRunValuesAreWrittenOnceAndLevelStoryResetsEachWake) {
    testing_support::TestGame game;
    using engine::PlayerPrefs;
    // Set before the manager exists, so the 0 read below can only come from its wake.
    PlayerPrefs::SetInt("LEVELSTORY", 1);
    game.world().Adopt(ui_test::ViewManagerWith({"EmptyView"}));
    game.Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("LEVELSTORY"), 0);
    const std::vector<std::pair<const char*, int>> firstRun = {
        {"LOCK CHARACTER", 0}, {"ADS_0", 0},           {"ADS_5", 0},       {"MAXADS_0", 10}, {"MAXADS_2", 10},
        {"MAXADS_3", 15},      {"MAXADS_5", 15},       {"QUESTS_0", 0},    {"QUESTS_6", 0},  {"TRY_CHARACTER", 0},
        {"COUNTADS", 0},       {"INDEXDIALYWARD", -1}, {"ISGAMESTART", 0},
    };
    for (const auto& [key, value] : firstRun) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        // The fallback 12345 is none of the listed values, so an absent key cannot pass as a
        // written one.
        EXPECT_EQ(PlayerPrefs::GetInt(key, 12345), value) << key;
    }
    EXPECT_EQ(PlayerPrefs::GetString("LASTDAY"), "10101010");

    // Both values now differ from their first-run ones. The call below must leave them alone, or a
    // player's progress would be reset at every start.
    PlayerPrefs::SetInt("MAXADS_3", 2);
    PlayerPrefs::SetInt("INDEXDIALYWARD", 4);
    ViewManager::ISGAMESTART();
    EXPECT_EQ(PlayerPrefs::GetInt("MAXADS_3"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("INDEXDIALYWARD"), 4);
}

TEST(ViewManagerCounters, AccessorsShareTheirKeys) {
    testing_support::TestGame game;
    // Written through one name and read through the other, in both directions, to show that the
    // two pairs use one key.
    ViewManager::SetTRYCHARACTER(1);
    EXPECT_EQ(ViewManager::getTRYCHARACTER1(), 1);
    ViewManager::SetTRYCHARACTER1(0);
    EXPECT_EQ(ViewManager::getTRYCHARACTER(), 0);
    ViewManager::SetQUESTS_4_Price(3);
    // The first call stores 3 and the second adds one, giving 4.
    ViewManager::SetQUESTS_4();
    EXPECT_EQ(ViewManager::getQUESTS_4(), 4);
    ViewManager::SetAds_17();
    ViewManager::SetAds_17();
    // Two calls of the setter numbered 17 count up the key ADS_3, while the counter numbered 19
    // stays at 0. The number in a method's name is therefore not the number in its key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ADS_3"), 2);
    EXPECT_EQ(ViewManager::getAds_19(), 0);
    ViewManager::Setlockchar(24);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LOCK CHARACTER"), 24);
    // An absent counter reads as 0.
    EXPECT_EQ(ViewManager::getMaxAds_24(), 0);
}

}  // namespace
