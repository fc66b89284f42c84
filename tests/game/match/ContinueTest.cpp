/*
 * Plays whole battles through BattleWorld to check what surrounds a fight: the continue offer
 * after a loss, the pause screen, and the adverts. The BattleFlow fixture boots to the main scene,
 * loads a versus battle and waits until the fight runs, so its tests begin in mid-fight. A test
 * then ends or pauses the fight, calls the current view's button handlers directly and steps the
 * game until the next view shows. Results are read from the shared managers, the saved preferences
 * and the advert counters. The last test loads its own battles because it counts them from the
 * first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/save/DataManager.h"
#include "game/match/GameManager.h"
#include "game/match/HelpView.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameGUI.h"
#include "game/match/InGameManager.h"
#include "game/match/PauseView.h"
#include "game/match/reborn.h"
#include "game/ui/DialogManager.h"
#include "game/ui/MessageDialog.h"
#include "game/ui/ViewManager.h"
#include "support/BattleWorld.h"

namespace {

using match_test::BattleWorld;

class BattleFlow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(battle.BootToMainScene());
        // The preference and the mode are set after the boot and before the load, so they are in
        // place when the battle starts.
        engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
        GameManager::I()->gameMode = GameMode::VERSUS;
        ASSERT_TRUE(battle.LoadBattle());
        ASSERT_TRUE(battle.game().RunUntil([] { return InGameManager::Current()->fightStarted(); }));
        BattleWorld::Truce();
    }

    // The player's fighter falls; the HUD's end sequence then opens the next screen.
    ViewIndex LoseTheFight() {
        // No fighter is really beaten here: the flag and the argument of ActEndFight are set by
        // hand and must agree on a loss.
        GameManager::I()->isWin = false;
        InGameGUI::Current()->ActEndFight(false);
        // The result of RunUntil is dropped on purpose: if neither view opens in time, the view
        // returned is some other one and the caller's comparison reports it.
        battle.game().RunUntil([] {
            const ViewIndex shown = BattleWorld::CurrentView();
            return shown == ViewIndex::Reborn || shown == ViewIndex::RewardView;
        }, 7 * 30);
        return BattleWorld::CurrentView();
    }

    // The cast is unchecked, so this may be used only while the continue offer is the current
    // view. Callers first assert that LoseTheFight() returned Reborn.
    reborn& Continue() { return *static_cast<reborn*>(ViewManager::I()->currentView()); }

    BattleWorld battle;
};

TEST_F(BattleFlow, TheContinueIsOfferedOncePerBattle) {
    ASSERT_EQ(LoseTheFight(), ViewIndex::Reborn);
    // Emptying the purse first makes the balance exactly one continue, whatever the save began
    // with, so a paid continue must leave 0.
    DataManager::I()->SpendZeni(DataManager::I()->zeni());
    DataManager::I()->AddZeni(reborn::kContinuePrice);
    Continue().OnRebornDiamond();
    EXPECT_EQ(DataManager::I()->zeni(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(reborn::kReplayKey), 1);
    // Loading the battle gave the first opening; the continue plays a second one in the same
    // battle.
    EXPECT_EQ(InGameManager::Current()->openings(), 2);
    // The offer has to be gone before the second loss. LoseTheFight() stops as soon as it sees
    // Reborn, so an old offer still on screen would be taken for a new one.
    ASSERT_TRUE(battle.game().RunUntil([] { return BattleWorld::CurrentView() == ViewIndex::EmptyView; }, 20));
    ASSERT_TRUE(battle.game().RunUntil([] { return InGameManager::Current()->fightStarted(); }));
    EXPECT_EQ(LoseTheFight(), ViewIndex::RewardView);
}

TEST_F(BattleFlow, TheContinueCountdownShowsTheDeclineLateThenFallsToTheResult) {
    ASSERT_EQ(LoseTheFight(), ViewIndex::Reborn);
    reborn& view = Continue();
    EXPECT_FALSE(view.Btn_nothanks->activeSelf());
    EXPECT_EQ(view.txt_sec->text(), "6");
    // The decline button must appear between 2.8 and 3.3 seconds into the offer, the two moments
    // sampled here.
    battle.game().Seconds(2.8f);
    EXPECT_FALSE(view.Btn_nothanks->activeSelf());
    battle.game().Seconds(0.5f);
    EXPECT_TRUE(view.Btn_nothanks->activeSelf());
    EXPECT_NE(BattleWorld::CurrentView(), ViewIndex::RewardView);
    // Down to 0 and no further: the figure never jumps back up while the offer walks out.
    std::string last = view.txt_sec->text();
    // The lambda compares each figure with the one before, so equal values pass and only a rise
    // fails. It also reads the view after the result has replaced it, so the view object must
    // outlive its time on screen.
    const bool reachedResult = battle.game().RunUntil([&] {
        const std::string now = view.txt_sec->text();
        EXPECT_LE(std::stoi(now), std::stoi(last)) << "after " << last;
        last = now;
        return BattleWorld::CurrentView() == ViewIndex::RewardView;
    }, 4 * 30);
    EXPECT_TRUE(reachedResult);
    battle.game().Seconds(1.0f);
    EXPECT_EQ(view.txt_sec->text(), "0");
    EXPECT_FLOAT_EQ(view.LoadingImage->fillAmount(), 0.0f);
}

TEST_F(BattleFlow, AContinueWithoutEnoughZeniSaysSoAndTheCountdownGoesOn) {
    ASSERT_EQ(LoseTheFight(), ViewIndex::Reborn);
    DataManager::I()->SpendZeni(DataManager::I()->zeni());
    // One zeni short is the nearest amount that must still be refused, with nothing taken from the
    // balance.
    DataManager::I()->AddZeni(reborn::kContinuePrice - 1);
    Continue().OnRebornDiamond();
    EXPECT_EQ(DataManager::I()->zeni(), reborn::kContinuePrice - 1);
    auto* message = dynamic_cast<MessageDialog*>(DialogManager::CurrentDialog());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->msg->text(), reborn::kNotEnoughZeni);
    EXPECT_TRUE(Continue().setclickbtn);
    // Still the first opening: the refusal did not restart the fight.
    EXPECT_EQ(InGameManager::Current()->openings(), 1);
}

TEST_F(BattleFlow, AnAdvertWatchedOnTheContinueOfferFightsOn) {
    ASSERT_EQ(LoseTheFight(), ViewIndex::Reborn);
    // Both advert answers are set before the button is pressed, so the advert is available and
    // completes when shown, and one frame is enough for the fight to open again.
    battle.adverts().SetRewardedReady(true);
    battle.adverts().SetCompleteOnShow(true);
    Continue().OnReborn();
    battle.game().Frames(1);
    EXPECT_EQ(InGameManager::Current()->openings(), 2);
    EXPECT_EQ(battle.adverts().RewardedShowCount(), 1);
}

TEST_F(BattleFlow, PauseStopsTheGameAndResumeOrTheHelpPageLetsItRun) {
    battle.adverts().SetInterstitialReady(true);
    InGameBanners::Current()->OnPause();
    EXPECT_EQ(battle.adverts().InterstitialShowCount(), 1);
    ASSERT_TRUE(battle.game().RunUntil([] { return BattleWorld::CurrentView() == ViewIndex::PauseView; }, 20));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    auto* pause = static_cast<PauseView*>(ViewManager::I()->currentView());
    pause->OnHelp();
    // A few frames pass so that a change of time scale made while the page opens would be caught
    // as well.
    battle.game().Frames(5);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // frozen under the help page too
    auto* help = dynamic_cast<HelpView*>(DialogManager::CurrentDialog());
    ASSERT_NE(help, nullptr);
    // Closing the help page sets the game running at once, with no resume on the pause screen in
    // between.
    help->OnClose();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // A second pause covers the other way out, the resume button.
    InGameBanners::Current()->OnPause();
    ASSERT_TRUE(battle.game().RunUntil([] { return BattleWorld::CurrentView() == ViewIndex::PauseView; }, 20));
    static_cast<PauseView*>(ViewManager::I()->currentView())->OnResume();
    // Time runs again as soon as OnResume returns, while the view itself gets up to 20 steps to
    // close.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(battle.game().RunUntil([] { return BattleWorld::CurrentView() == ViewIndex::EmptyView; }, 20));
}

// BattleFlow is not used here because its SetUp already loads a battle, which would put the
// counter one ahead of the loop.
TEST(BattleAdverts, EachBattleCountsOnceAndTheFirstThreeShowNoInterstitial) {
    BattleWorld battle;
    ASSERT_TRUE(battle.BootToMainScene());
    engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
    battle.adverts().SetInterstitialReady(true);
    GameManager::I()->gameMode = GameMode::VERSUS;
    for (int fight = 1; fight <= 3; ++fight) {
        ASSERT_TRUE(battle.LoadBattle());
        battle.game().Frames(2);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(InGameManager::kAdsCounterKey), fight);
    }
    EXPECT_EQ(battle.adverts().InterstitialShowCount(), 0);
    // The bounds are loose because the exact number is not fixed: one in three of 24 starts is
    // about 8, well away from both 0 and 24.
    constexpr int kMore = 24;
    for (int fight = 0; fight < kMore; ++fight) {
        ASSERT_TRUE(battle.LoadBattle());
        battle.game().Frames(2);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(InGameManager::kAdsCounterKey), 3 + kMore);
    // About one battle start in three shows one.
    EXPECT_GT(battle.adverts().InterstitialShowCount(), 0);
    EXPECT_LT(battle.adverts().InterstitialShowCount(), kMore);
}

}  // namespace
