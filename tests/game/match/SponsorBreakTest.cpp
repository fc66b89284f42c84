/*
 * Drives the sponsor break from outside, through the service's calls, and checks what a player
 * would meet: the overlay, the countdown, the game speed and the payout. The fixture pairs a
 * running test game with a service whose reward callback adds to a counter. Each test then shows a
 * break, lets frames pass and looks again. Durations come from the service's constants multiplied
 * by 30, since the tests count 30 frames to a second.
 */
#include "game/content/battle/SponsorBreakAdvertService.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/content/battle/SponsorBreakOverlay.h"
#include "support/TestGame.h"

namespace {

using content::SponsorBreakAdvertService;

class SponsorBreakTest : public ::testing::Test {
protected:
    void SetUp() override {
        adverts.Initialize();
        adverts.SubscribeRewardedCompleted([this] { ++completions; });
    }

    // Looks the overlay up afresh on each call and gives null when no break is open, so one helper
    // proves both that a break is showing and that it has gone.
    static engine::GameObject* Overlay() { return engine::UiTestDriver::FindByPath("SponsorBreak"); }

    // Declared before the service, so it is built first and destroyed last: the service has a
    // running game for its whole life.
    testing_support::TestGame game;
    SponsorBreakAdvertService adverts;
    int completions = 0;
};

TEST_F(SponsorBreakTest, ARewardedBreakCountsDownWithTheGameHeldThenPays) {
    ASSERT_TRUE(adverts.IsRewardedReady());
    adverts.ShowRewarded();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(adverts.IsShowing());
    EXPECT_FALSE(adverts.IsRewardedReady());  // one break at a time
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The pointer belongs to the overlay, so it is read only while the break is still open.
    const auto* countdown = engine::UiTestDriver::FindByPath("SponsorBreak/Content/Countdown")->GetComponent<engine::Text>();
    EXPECT_EQ(countdown->text(), "5");
    // Stops five frames, a sixth of a second, before the end. The label still reads 1 there, so
    // the countdown rounds up. It also runs while the time scale is 0, so it can't depend on
    // scaled time.
    game.Frames(static_cast<int>(SponsorBreakAdvertService::kRewardedSeconds * 30) - 5);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(countdown->text(), "1");
    game.Frames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(adverts.IsRewardedReady());
}

TEST_F(SponsorBreakTest, ASpeedSetDuringTheBreakIsKept) {
    adverts.ShowRewarded();
    game.Frames(10);
    engine::Time::SetTimeScale(0.5f);  // someone set a speed of their own: it stays
    game.Frames(200);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    engine::Time::SetTimeScale(1.0f);
}

// The desktop has no advert network: pause, claim and leaving a fight never run a forced break,
// while a rewarded break stays on offer.
TEST_F(SponsorBreakTest, NoForcedBreakUnlessTurnedOn) {
    EXPECT_FALSE(adverts.IsInterstitialReady());
    adverts.ShowInterstitial();
    EXPECT_EQ(Overlay(), nullptr);
    // Waits out a whole reload time to show that the forced break is held back by the setting and
    // not by a timer.
    game.Frames(static_cast<int>(SponsorBreakAdvertService::kInterstitialReloadSeconds * 30) + 5);
    EXPECT_FALSE(adverts.IsInterstitialReady());
    EXPECT_TRUE(adverts.IsRewardedReady());
}

TEST_F(SponsorBreakTest, AnInterstitialPaysNothingAndNeedsTimeToReload) {
    engine::PlayerPrefs::SetInt(SponsorBreakAdvertService::kForcedBreaksKey, 1);
    ASSERT_TRUE(adverts.IsInterstitialReady());
    adverts.ShowInterstitial();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);  // the game goes on behind an interstitial
    game.Frames(static_cast<int>(SponsorBreakAdvertService::kInterstitialSeconds * 30) + 5);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(adverts.IsInterstitialReady());
    EXPECT_TRUE(adverts.IsRewardedReady());
    game.Frames(static_cast<int>(SponsorBreakAdvertService::kInterstitialReloadSeconds * 30) + 5);
    EXPECT_TRUE(adverts.IsInterstitialReady());
}

TEST_F(SponsorBreakTest, TheSettingMakesAdvertsUnavailable) {
    engine::PlayerPrefs::SetInt(SponsorBreakAdvertService::kForcedBreaksKey, 1);
    engine::PlayerPrefs::SetInt(SponsorBreakAdvertService::kAdvertsOffKey, 1);
    EXPECT_FALSE(adverts.IsRewardedReady());
    EXPECT_FALSE(adverts.IsInterstitialReady());
    adverts.ShowRewarded();
    adverts.ShowInterstitial();
    EXPECT_EQ(Overlay(), nullptr);
    // The setting is read when asked: clearing it brings the rewarded break back without another
    // Initialize.
    engine::PlayerPrefs::SetInt(SponsorBreakAdvertService::kAdvertsOffKey, 0);
    EXPECT_TRUE(adverts.IsRewardedReady());
}

TEST(SponsorBreakService, ABreakEndingAfterTheServiceWentPaysNobody) {
    testing_support::TestGame game;
    // Declared outside the inner block, so the counter the callback refers to outlives the
    // service.
    int completions = 0;
    {
        SponsorBreakAdvertService adverts;
        adverts.SubscribeRewardedCompleted([&] { ++completions; });
        adverts.ShowRewarded();
    }
    game.Frames(200);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
