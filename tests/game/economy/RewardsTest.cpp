// Quests, the login ladder, the online gift, the seasonal gift and the small dialogs, on the
// booted game with a fixed clock.

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/files/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/data/ConfigDataManager.h"
#include "game/economy/AchievementDialog.h"
#include "game/economy/DailyTaskMenu.h"
#include "game/economy/DailyTaskPanel.h"
#include "game/economy/DialyRewardDialog.h"
#include "game/economy/DialyRewardLadder.h"
#include "game/economy/GiftOnlineController.h"
#include "game/economy/GiftOnlineManager.h"
#include "game/economy/NoelGiftDialog.h"
#include "game/economy/NoelGiftManager.h"
#include "game/economy/QuestBook.h"
#include "game/save/SaveGameManager.h"
#include "game/save/support/FixedDevice.h"
#include "game/economy/support/RewardsWorld.h"

namespace {

using economy_test::At;
using economy_test::RewardsWorld;
using engine::PlayerPrefs;

class Rewards : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.booted()); }
    // The menu's set-up on the day the clock shows: the login offer.
    bool VisitMenuOn(DateTime day) {
        DateTimeHelper::SetNow(day);
        const bool offered = DailyTaskMenu::OfferLoginReward();
        world.game().Frames(2);
        return offered;
    }
    void CloseTop() {
        if (auto* ladder = dynamic_cast<DialyRewardDialog*>(RewardsWorld::TopDialog())) ladder->OnClose();
        world.game().Frames(2);
    }
    std::string Name(int slot) { return ConfigDataManager::configFighter->records[static_cast<size_t>(slot)].name; }

    RewardsWorld world{At(2024, 3, 9)};
};

TEST_F(Rewards, AQuestCountsToFiveAndPaysOnce) {
    DataManager& profile = world.profile();
    for (int i = 0; i < 4; ++i) QuestBook::Count(3);
    EXPECT_FALSE(QuestBook::AnyClaimable());
    QuestBook::Count(3);
    QuestBook::Count(3);  // stays at 5 until claimed
    EXPECT_EQ(QuestBook::Counter(3), 5);
    EXPECT_TRUE(DailyTaskMenu::QuestBadge());

    DailyTaskMenu::OpenQuests();
    world.game().Frames(2);
    const std::string row = "DialogManager/Quests/Content/Quest3/";
    EXPECT_EQ(RewardsWorld::TextAt(row + "Progress"), "PROGRESS: 5/5");
    EXPECT_TRUE(RewardsWorld::ActiveAt(row + "btn_Complete"));
    EXPECT_FALSE(RewardsWorld::ActiveAt("DialogManager/Quests/Content/Quest2/btn_Complete"));
    EXPECT_EQ(world.Click(row + "btn_Complete"), "");
    EXPECT_EQ(profile.zeni(), 100);
    EXPECT_EQ(QuestBook::Counter(3), 6);
    EXPECT_FALSE(RewardsWorld::ActiveAt(row + "btn_Complete"));
    EXPECT_TRUE(RewardsWorld::ActiveAt(row + "btn_Done"));
    EXPECT_FALSE(DailyTaskMenu::QuestBadge());

    // A claim that comes again (a second tap, a stale button) pays nothing.
    EXPECT_FALSE(QuestBook::Claim(3));
    DailyTaskPanel::dailyTaskPanel->Reward(3);
    QuestBook::Count(3);
    EXPECT_EQ(profile.zeni(), 100);
    EXPECT_EQ(QuestBook::Counter(3), 6);
    // Shown again, a claimed quest reads 5/5 with its done marker.
    DailyTaskPanel::dailyTaskPanel->OnClose();
    DailyTaskMenu::OpenQuests();
    world.game().Frames(2);
    EXPECT_EQ(RewardsWorld::TextAt(row + "Progress"), "PROGRESS: 5/5");
    EXPECT_TRUE(RewardsWorld::ActiveAt(row + "btn_Done"));
    EXPECT_FALSE(RewardsWorld::ActiveAt(row + "btn_Wait"));
}

TEST_F(Rewards, TheLadderAdvancesOncePerDayAndBreaksOnAMissedDay) {
    // First run: LASTDAY is "10101010", so the first offer is day 0.
    EXPECT_TRUE(VisitMenuOn(At(2024, 3, 9, 8)));
    EXPECT_EQ(DialyRewardLadder::Index(), 0);
    EXPECT_NE(dynamic_cast<DialyRewardDialog*>(RewardsWorld::TopDialog()), nullptr);
    EXPECT_TRUE(DailyTaskMenu::LoginBadge());
    CloseTop();
    EXPECT_FALSE(VisitMenuOn(At(2024, 3, 9, 22))) << "a second visit the same day offered again";
    EXPECT_EQ(DialyRewardLadder::Index(), 0);

    // The next days continue the ladder; the claim pays the day's zeni.
    EXPECT_TRUE(VisitMenuOn(At(2024, 3, 10, 9)));
    EXPECT_EQ(DialyRewardLadder::Index(), 1);
    EXPECT_EQ(world.Click("DialogManager/DialyRewardDialog/Content/BtnClaim"), "");
    // Two days waited: the lower one is paid first and the button stays for the other.
    EXPECT_EQ(world.profile().zeni(), 15);
    EXPECT_TRUE(DialyRewardLadder::IsClaimed(0));
    EXPECT_EQ(world.Click("DialogManager/DialyRewardDialog/Content/BtnClaim"), "");
    EXPECT_EQ(world.profile().zeni(), 35);
    EXPECT_FALSE(DailyTaskMenu::LoginBadge());
    CloseTop();
    EXPECT_TRUE(VisitMenuOn(At(2024, 3, 11, 9)));
    EXPECT_EQ(DialyRewardLadder::Index(), 2);
    CloseTop();

    // A missed day (the 12th) restarts at day 0 with every day unclaimed again.
    EXPECT_TRUE(VisitMenuOn(At(2024, 3, 13, 9)));
    EXPECT_EQ(DialyRewardLadder::Index(), 0);
    for (int day = 0; day <= 2; ++day) EXPECT_FALSE(DialyRewardLadder::IsClaimed(day)) << day;
    CloseTop();

    // A clock set back gives nothing and takes nothing; the 14th then continues the ladder.
    EXPECT_FALSE(VisitMenuOn(At(2024, 3, 5, 9)));
    EXPECT_EQ(DialyRewardLadder::Index(), 0);
    EXPECT_EQ(PlayerPrefs::GetString(DialyRewardLadder::kLastDayKey), "03/13/2024");
    EXPECT_TRUE(VisitMenuOn(At(2024, 3, 14, 9)));
    EXPECT_EQ(DialyRewardLadder::Index(), 1);
}

TEST_F(Rewards, ALadderDayEditedPastAnyRealOneRestartsInsteadOfWalkingForever) {
    // The days up to the index are walked when the ladder restarts; an index near int max made
    // that walk endless (and its + 1 wrapped round).
    for (const int stored : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -7}) {
        PlayerPrefs::SetInt(DialyRewardLadder::kIndexKey, stored);
        PlayerPrefs::SetString(DialyRewardLadder::kLastDayKey, "01/01/2020");
        PlayerPrefs::DeleteKey(At(2024, 3, 9, 8).Date().ToMonthDayYear());
        EXPECT_LE(DialyRewardLadder::Index(), ViewManager::kMaxLoginLadderIndex) << stored;
        EXPECT_GE(DialyRewardLadder::Index(), DialyRewardLadder::kNone) << stored;
        EXPECT_TRUE(VisitMenuOn(At(2024, 3, 9, 8))) << stored;
        EXPECT_EQ(DialyRewardLadder::Index(), 0) << stored;
        EXPECT_FALSE(DialyRewardLadder::IsClaimed(0)) << stored;
        CloseTop();
    }
}

TEST_F(Rewards, TheSeventhDayGivesTheNextFighterAndRestartsTheLadder) {
    DataManager& profile = world.profile();
    std::vector<int> given;
    DateTime day = At(2024, 3, 1, 9);
    for (int round = 0; round < 4; ++round) {
        for (int d = 0; d < DialyRewardLadder::kDays; ++d) {
            ASSERT_TRUE(VisitMenuOn(day));
            day = day.AddTicks(DateTime::kTicksPerDay);
            auto* dialog = dynamic_cast<DialyRewardDialog*>(RewardsWorld::TopDialog());
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->indexRewardNow, d);
            if (d == DialyRewardLadder::kFighterDay) {
                EXPECT_EQ(RewardsWorld::TextAt("DialogManager/DialyRewardDialog/Content/Day6/Face/P1Name"),
                          Name(DialyRewardLadder::NextFighterSlot()));
                given.push_back(DialyRewardLadder::NextFighterSlot());
            }
            EXPECT_EQ(world.Click("DialogManager/DialyRewardDialog/Content/BtnClaim"), "");
            CloseTop();
        }
        EXPECT_EQ(DialyRewardLadder::Index(), -1);
    }
    EXPECT_EQ(given, (std::vector<int>{21, 22, 32, 32}));
    for (int slot : {21, 22, 32}) EXPECT_TRUE(profile.IsUnlockCharacter(Name(slot)));
    const auto& owned = profile.saveData.unlockCharacter();
    EXPECT_EQ(std::count(owned.begin(), owned.end(), Name(32)), 1);
    EXPECT_EQ(profile.zeni(), 4 * (15 + 20 + 30 + 50 + 100 + 200));
    EXPECT_EQ(QuestBook::Counter(4), 4);
    // The day after the seventh offers day 0 again.
    EXPECT_TRUE(VisitMenuOn(day));
    EXPECT_EQ(DialyRewardLadder::Index(), 0);
}

TEST_F(Rewards, TheOnlineGiftIsThereAtOnceThenEvery900SecondsOfPlay) {
    EXPECT_EQ(GiftOnlineController::CountdownText(899.5f), "14:59");
    EXPECT_EQ(GiftOnlineController::CountdownText(900.0f), "15:00");
    // The main menu carries the gift.
    world.game().Frames(2);
    GiftOnlineManager* manager = GiftOnlineManager::instance.Get();
    ASSERT_NE(manager, nullptr);
    const std::string gift = "ViewManager/MenuView/GiftOnline/";
    EXPECT_TRUE(RewardsWorld::ActiveAt(gift + "GiftButton/warningGift"));
    EXPECT_FALSE(RewardsWorld::ActiveAt(gift + "GiftButton/txtTime"));

    EXPECT_EQ(world.Click(gift + "GiftButton"), "");
    EXPECT_EQ(world.Click(gift + "GiftOnlinePopup/Content/claimGiftOnline"), "");
    EXPECT_EQ(world.profile().zeni(), GiftOnlineManager::kGiftZeni);
    EXPECT_EQ(PlayerPrefs::GetInt(GiftOnlineManager::kClaimedKey), 1);
    world.game().Seconds(0.5f);
    EXPECT_EQ(RewardsWorld::TextAt(gift + "GiftButton/txtTime"), "14:59");
    EXPECT_FALSE(RewardsWorld::ActiveAt(gift + "GiftButton/warningGift"));
    // A second claim before the time is up pays nothing.
    world.Click(gift + "GiftOnlinePopup/Content/claimGiftOnline");
    EXPECT_EQ(world.profile().zeni(), GiftOnlineManager::kGiftZeni);

    world.game().Seconds(899.0f);
    EXPECT_FALSE(manager->IsGiftReady());
    world.game().Seconds(1.0f);
    EXPECT_TRUE(manager->IsGiftReady());
    EXPECT_TRUE(RewardsWorld::ActiveAt(gift + "GiftButton/warningGift"));
    // The clock is kept while it runs, so a restart carries it on.
    EXPECT_LT(PlayerPrefs::GetInt(GiftOnlineManager::kTimeKey, 900), 900);
}

TEST_F(Rewards, TheFirstMenuVisitWritesTheSaveStoreWithTheGiftsDate) {
    core_test::FixedDevice::Install("0123456789abcdef0123456789abcdef");
    DateTimeHelper::SetNow(At(2024, 12, 24, 18, 30, 0));
    DailyTaskMenu::PrepareSaveStore();
    const auto raw = engine::DataDirectory::ReadAll(AFramework::SaveGameManager::MANDATORY_SAVE_NAME);
    ASSERT_TRUE(raw.ok) << raw.error;
    std::string bytes = raw.data;
    const std::string key = "0123456789abcdef0123456789abcdef";
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
    const nlohmann::json document = nlohmann::json::parse(bytes);
    EXPECT_EQ(document["_keys"], nlohmann::json::array({"noel_gift"}));
    const nlohmann::json record = nlohmann::json::parse(document["_values"][0].get<std::string>());
    EXPECT_EQ(record["ClaimedDay"], "2024-12-25T18:30:00.0000000");
    EXPECT_TRUE(engine::DataDirectory::Exists(AFramework::SaveGameManager::OPTIONAL_SAVE_NAME));

    // The date stays fixed on later visits, and the dialog counts down to it.
    DateTimeHelper::SetNow(At(2024, 12, 25, 18, 29, 58));
    DailyTaskMenu::PrepareSaveStore();
    EXPECT_EQ(NoelGiftManager::I().mSaveData.ClaimedDay, "2024-12-25T18:30:00.0000000");
    EXPECT_DOUBLE_EQ(NoelGiftManager::I().GetRemainTime(), 2.0);
    DialogManager::Show(DialogIndex::NoelGiftDialog);
    world.game().Frames(1);
    const std::string dialog = "DialogManager/NoelGiftDialog/Content/";
    EXPECT_EQ(RewardsWorld::TextAt(dialog + "CooldownText"), "Cooldown: 00:00:02");
    EXPECT_FALSE(RewardsWorld::ActiveAt(dialog + "ClaimButton"));
    DateTimeHelper::SetNow(At(2024, 12, 25, 18, 30, 0));
    world.game().Seconds(2.1f);
    EXPECT_TRUE(RewardsWorld::ActiveAt(dialog + "ClaimButton"));
    EXPECT_FALSE(NoelGiftManager::I().IsClaimedGift());
    EXPECT_EQ(world.Click(dialog + "ClaimButton"), "");
    EXPECT_TRUE(NoelGiftManager::I().IsClaimedGift());

    // A record whose date does not read gets a day from now.
    NoelGiftManager::I().SetData(R"({"ClaimedDay":"soon"})");
    EXPECT_DOUBLE_EQ(NoelGiftManager::I().GetRemainTime(), 86400.0);
    NoelGiftManager::I().SetData("not json");
    EXPECT_EQ(NoelGiftManager::I().mSaveData.ClaimedDay, "2024-12-26T18:30:00.0000000");
}

TEST_F(Rewards, TheAdvertProgressStopsAtThirty) {
    world.profile().saveData.SetTotalAdsWatched(45);
    DailyTaskMenu::OpenAchievements();
    world.game().Frames(1);
    auto* dialog = dynamic_cast<AchievementDialog*>(RewardsWorld::TopDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->CurrentAdsWatched->text(), "30/30");
    EXPECT_FLOAT_EQ(dialog->ProgressBar->fillAmount(), 1.0f);
    world.profile().saveData.SetTotalAdsWatched(12);
    dialog->Setup(nullptr);
    EXPECT_EQ(dialog->CurrentAdsWatched->text(), "12/30");
    EXPECT_FLOAT_EQ(dialog->ProgressBar->fillAmount(), 0.4f);
}

}  // namespace

namespace {

TEST(RewardScreens, TheBackKeyClosesTheTopDialogOnlyThenLeavesTheWheel) {
    RewardsWorld world{At(2024, 3, 9)};
    ASSERT_TRUE(world.booted());
    ASSERT_TRUE(world.ShowView(ViewIndex::CasinoView));
    DailyTaskMenu::OpenQuests();
    DailyTaskMenu::OpenAchievements();
    world.game().Frames(2);
    ASSERT_EQ(DialogManager::I()->dialogStack().size(), 2u);
    world.game().Tap("BACK");
    world.game().Frames(2);
    ASSERT_EQ(DialogManager::I()->dialogStack().size(), 1u) << "one press closed more than the top dialog";
    EXPECT_NE(dynamic_cast<DailyTaskPanel*>(RewardsWorld::TopDialog()), nullptr);
    EXPECT_EQ(ViewManager::I()->currentView()->viewID, ViewIndex::CasinoView);
    world.game().Tap("BACK");
    world.game().Frames(2);
    EXPECT_TRUE(DialogManager::I()->dialogStack().empty());
    EXPECT_EQ(ViewManager::I()->currentView()->viewID, ViewIndex::CasinoView);
    world.game().Tap("BACK");
    EXPECT_TRUE(world.game().RunUntil([] {
        const View* view = ViewManager::I()->currentView();
        return view && view->viewID == ViewIndex::MenuView;
    }, 200));
}

}  // namespace

namespace {

// The online gift's pop-up on the main menu is the screen in front while it is open: Escape
// closes it and does not ask to quit the game.
TEST(RewardScreens, TheBackKeyClosesTheGiftPopUpAndNotTheMenu) {
    RewardsWorld world{At(2024, 3, 9)};
    ASSERT_TRUE(world.booted());
    const std::string popup = "ViewManager/MenuView/GiftOnline/GiftOnlinePopup";
    EXPECT_EQ(world.Click("ViewManager/MenuView/GiftOnline/GiftButton"), "");
    ASSERT_TRUE(RewardsWorld::ActiveAt(popup));
    world.game().Tap("BACK");
    world.game().Frames(2);
    EXPECT_FALSE(RewardsWorld::ActiveAt(popup));
    EXPECT_TRUE(DialogManager::I()->dialogStack().empty()) << "the exit prompt opened as well";
    EXPECT_EQ(ViewManager::I()->currentView()->viewID, ViewIndex::MenuView);
}

// While the wheel turns the player stays to see where it stops: BACK waits for the prize.
TEST(RewardScreens, TheWheelCannotBeLeftWhileItTurns) {
    RewardsWorld world{At(2024, 3, 9)};
    ASSERT_TRUE(world.booted());
    ASSERT_TRUE(world.ShowView(ViewIndex::CasinoView));
    world.game().Frames(20);
    EXPECT_EQ(world.Click("ViewManager/CasinoView/FreeButton"), "");
    world.game().Frames(5);
    world.game().Tap("BACK");
    world.game().Frames(60);
    EXPECT_EQ(ViewManager::I()->currentView()->viewID, ViewIndex::CasinoView);
}

}  // namespace
