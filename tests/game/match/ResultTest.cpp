/*
 * Checks what the result screen pays, shows and counts after story (ARCADE), versus and survival
 * fights. No fight is played out: a test loads a battle, calls Truce, sets isWin and switches to
 * RewardView, then waits until that view is current. Whatever the result depends on, such as
 * preferences, mode and star flags, has to be in place before the switch. Payouts, quests and
 * missions are mostly checked as differences from values read beforehand, and adverts are steered
 * through battle.adverts().
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigDataManager.h"
#include "game/save/DataManager.h"
#include "game/match/DailyTaskType.h"
#include "game/match/GameManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameGUI.h"
#include "game/match/InGameManager.h"
#include "game/match/RewardView.h"
#include "game/ui/ViewManager.h"
#include "support/BattleWorld.h"

namespace {

using match_test::BattleWorld;

class ResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(battle.BootToMainScene());
        // With this key stored the first-fight help page stays away; it would stop game time in
        // the middle of the opening.
        engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
    }

    // Loads a battle of this mode and opens its result as the fight's end would.
    RewardView& Result(GameMode mode, GameDifficult difficulty, bool won) {
        GameManager* rules = GameManager::I();
        rules->gameMode = mode;
        rules->gameDifficult = difficulty;
        EXPECT_TRUE(battle.LoadBattle());
        battle.game().Frames(2);
        BattleWorld::Truce();
        // The outcome is set last, just before the switch, so the view opens on it whatever
        // happened in the frames since the load.
        rules->isWin = won;
        ViewManager::SwitchView(ViewIndex::RewardView);
        EXPECT_TRUE(battle.game().RunUntil([] { return match_test::BattleWorld::CurrentView() == ViewIndex::RewardView; }, 20));
        // Views are pooled, so the reference stays valid after a switch to another view.
        return *static_cast<RewardView*>(ViewManager::I()->currentView());
    }

    // A null reference counts as not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

    match_test::BattleWorld battle;
};

TEST_F(ResultTest, StoryWinOnABossLevelWithEveryStarPays70AndDoubles) {
    engine::PlayerPrefs::SetInt(GameManager::kStoryLevelKey, 20);
    // The 17 stored here is the level being played and comes back in the key USEBOTTERSTORY_17
    // below.
    engine::PlayerPrefs::SetInt(GameManager::kStoryNowKey, 17);
    GameManager::I()->gameMode = GameMode::ARCADE;
    ASSERT_TRUE(battle.LoadBattle());
    battle.game().Frames(2);
    BattleWorld::Truce();
    // These flags are static and set by hand after the load, because no fight is played that could
    // earn the stars.
    InGameManager::star80hp = true;
    InGameGUI::star3minute = true;
    GameManager::I()->isWin = true;
    ViewManager::SwitchView(ViewIndex::RewardView);
    ASSERT_TRUE(battle.game().RunUntil([] { return match_test::BattleWorld::CurrentView() == ViewIndex::RewardView; }, 20));
    RewardView& view = *static_cast<RewardView*>(ViewManager::I()->currentView());

    EXPECT_TRUE(view.storyPanel());
    EXPECT_EQ(view.total(), 70);
    EXPECT_EQ(view.LBL_TOTAL->text(), "+70");
    EXPECT_EQ(view.LBL_BONUS->text(), "+30");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("USEBOTTERSTORY_17"));
    // The totals are complete as soon as the view is current, but the stars are checked only after
    // 1.1 s of game time.
    battle.game().Seconds(1.1f);
    EXPECT_TRUE(Shown(view.StarBooster) && Shown(view.star80hp) && Shown(view.star3minute));

    battle.adverts().SetRewardedReady(true);
    // The advert completes as soon as it is shown, so no CompleteRewarded call is needed. One
    // frame later the total has gone from 70 to 140, and the button is locked so that it cannot
    // double the reward again.
    battle.adverts().SetCompleteOnShow(true);
    view.X2Coin();
    battle.game().Frames(1);
    EXPECT_EQ(view.total(), 140);
    EXPECT_EQ(view.LBL_TOTAL->text(), "+140");
    EXPECT_FALSE(view.BTN_X2COIN->interactable());

    // The doubling changes only the view's total. The balance is read before the claim, which must
    // add the full 140.
    const int before = DataManager::I()->zeni();
    view.OnClaim();
    EXPECT_EQ(DataManager::I()->zeni(), before + 140);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RewardView::kLevelStoryKey), 1);
}

TEST_F(ResultTest, VersusWinOnHardPays35AndCountsItsQuestsAndMission) {
    // The counters are read before Result, because the win is already counted by the time the view
    // is current.
    const int quest0 = ViewManager::getQUESTS_0();
    const int quest5 = ViewManager::getQUESTS_5();
    const int mission = DataManager::I()->GetDailyMission(static_cast<int>(DailyTaskType::VERSUS)).number;
    RewardView& view = Result(GameMode::VERSUS, GameDifficult::HARD, true);
    // Without the story panel the view uses its second set of widgets, those whose names end in 1.
    EXPECT_FALSE(view.storyPanel());
    EXPECT_EQ(view.LBL_REWARD1->text(), "+35");
    EXPECT_EQ(view.LBL_TOTAL1->text(), "+35");
    EXPECT_TRUE(Shown(view.IMGWIN_TITLE1));
    // A win offers claim and its own replay button; the plain menu and replay buttons belong to a
    // loss.
    EXPECT_TRUE(Shown(view.BTN_CLAIM1) && Shown(view.REPLAY_WIN1));
    EXPECT_FALSE(Shown(view.BTN_MAIN_MENU1) || Shown(view.BTN_REPLAY1));
    EXPECT_EQ(ViewManager::getQUESTS_0(), quest0 + 1);
    EXPECT_EQ(ViewManager::getQUESTS_5(), quest5 + 1);
    EXPECT_EQ(DataManager::I()->GetDailyMission(static_cast<int>(DailyTaskType::VERSUS)).number, mission + 1);
}

// A story win counts for the story quest and for the difficulty quest of the difficulty in the
// profile, like a versus win.
TEST_F(ResultTest, AStoryWinCountsForTheStoryQuestAndTheProfilesDifficultyQuest) {
    // Both rounds share one profile, so the counters carry over and are read anew each time. A
    // HARD win raises QUESTS_5 and leaves QUESTS_6, a HELL win does the reverse, and std::min
    // allows for a counter already at its target.
    for (const GameDifficult left : {GameDifficult::HARD, GameDifficult::HELL}) {
        // Both story keys are written again in each round, so the second starts from the same
        // level whatever the first win stored.
        engine::PlayerPrefs::SetInt(GameManager::kStoryLevelKey, 3);
        engine::PlayerPrefs::SetInt(GameManager::kStoryNowKey, 1);
        const int quest1 = ViewManager::getQUESTS_1();
        const int quest5 = ViewManager::getQUESTS_5();
        const int quest6 = ViewManager::getQUESTS_6();
        RewardView& view = Result(GameMode::ARCADE, left, true);
        EXPECT_TRUE(view.storyPanel());
        EXPECT_EQ(ViewManager::getQUESTS_1(), std::min(quest1 + 1, RewardView::kQuestTarget));
        EXPECT_EQ(ViewManager::getQUESTS_5(), std::min(quest5 + (left == GameDifficult::HARD ? 1 : 0), RewardView::kQuestTarget));
        EXPECT_EQ(ViewManager::getQUESTS_6(), std::min(quest6 + (left == GameDifficult::HELL ? 1 : 0), RewardView::kQuestTarget));
        // The result is closed before the next round, so that Result waits for a newly opened
        // view.
        ViewManager::SwitchView(ViewIndex::EmptyView);
        ASSERT_TRUE(battle.game().RunUntil([] { return match_test::BattleWorld::CurrentView() == ViewIndex::EmptyView; }, 20));
    }
}

TEST_F(ResultTest, AFinishedQuestIsNotRaisedFurther) {
    // Starting at the current value makes just as many calls as are missing to the target. The win
    // that follows would be one too many.
    for (int i = ViewManager::getQUESTS_0(); i < RewardView::kQuestTarget; ++i) ViewManager::SetQUESTS_0();
    Result(GameMode::VERSUS, GameDifficult::EASY, true);
    EXPECT_EQ(ViewManager::getQUESTS_0(), RewardView::kQuestTarget);
}

TEST_F(ResultTest, ALostVersusFightShowsNothingEarnedAndOffersOnlyMenuAndReplay) {
    const int quest0 = ViewManager::getQUESTS_0();
    RewardView& view = Result(GameMode::VERSUS, GameDifficult::HELL, false);
    for (const auto* label : {&view.LBL_REWARD1, &view.LBL_BONUS1, &view.LBL_TOTAL1}) EXPECT_EQ((*label)->text(), "+0");
    EXPECT_TRUE(Shown(view.IMGLOSE_TITLE1));
    EXPECT_TRUE(Shown(view.BTN_MAIN_MENU1) && Shown(view.BTN_REPLAY1));
    // BTN_X2COIN1 is a button and not a GameObject reference, so its object is asked directly
    // instead of through Shown.
    EXPECT_FALSE(Shown(view.BTN_CLAIM1) || Shown(view.REPLAY_WIN1) || view.BTN_X2COIN1->gameObject().activeSelf());
    EXPECT_EQ(ViewManager::getQUESTS_0(), quest0);  // a loss counts no quest
    const int before = DataManager::I()->zeni();
    // Leaving through the menu after a loss must not touch the balance, and it sets the mode
    // selection as the next view to open.
    view.OnMainMenu();
    EXPECT_EQ(DataManager::I()->zeni(), before);
    EXPECT_EQ(GameManager::I()->defaultViewIndex, ViewIndex::SelectModeView);
}

TEST_F(ResultTest, ASurvivalRunLostAtTheThirdOpponentPaysForTwoAndCountsItsQuest) {
    const int quest3 = ViewManager::getQUESTS_3();
    // The list holds the opponents already beaten, not the current one, so two entries mean that
    // the run was lost against the third.
    GameManager::I()->arcadeLastEnemy = {4, 5};
    RewardView& view = Result(GameMode::SURVIVAL, GameDifficult::HARD, false);
    // The reward comes from the mode table's record 10 (2 + 4 * 2), so the expectation follows the
    // table. Two beaten opponents pay 2 * r * 10; a reward of 3 would give 60.
    const int r = ConfigDataManager::configGameMode->GetRecord(TableKey(2 + 4 * 2))->reward;
    EXPECT_EQ(view.total(), 2 * r * 10);
    EXPECT_EQ(view.LBL_REWARD1->text(), "+" + std::to_string(2 * r * 10));
    EXPECT_TRUE(Shown(view.IMGRESULT_TITLE1));
    // Unlike a lost versus fight, a lost survival run still counts for its quest.
    EXPECT_EQ(ViewManager::getQUESTS_3(), quest3 + 1);
}

TEST_F(ResultTest, AnAdvertFinishingAfterTheResultClosedDoublesNothing) {
    RewardView& view = Result(GameMode::VERSUS, GameDifficult::EASY, true);
    engine::Ref<RewardView> ref(&view);
    // Completion on show is not switched on here, so the advert stays open until CompleteRewarded
    // is called, by which time the result has closed.
    battle.adverts().SetRewardedReady(true);
    view.X2Coin();
    ViewManager::SwitchView(ViewIndex::EmptyView);
    ASSERT_TRUE(battle.game().RunUntil([] { return match_test::BattleWorld::CurrentView() == ViewIndex::EmptyView; }, 20));
    battle.adverts().CompleteRewarded();
    battle.game().Frames(1);
    // The completion finds a view that still exists, so the view itself has to ignore it: the
    // total stays at 15 instead of becoming 30.
    ASSERT_TRUE(ref);  // pooled, not destroyed
    EXPECT_EQ(ref->total(), 15);
}

}  // namespace
