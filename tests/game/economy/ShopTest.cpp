/*
 * Plays the booted game through the shop screen and the dialog that sells a single fighter,
 * covering zeni prices, advert counts and trials. Both fixtures build on EconomyWorld, which opens
 * views, taps elements by path and reads labels and the saved preferences back. A typical test
 * sets a balance or a watched count first, opens the screen, taps, and then compares the labels
 * with the profile in memory and, where saving matters, on disk. Fighters are addressed by slot
 * number on both screens, and their watched counts live in preferences under ADS_ keys.
 */
#include "game/economy/ShopView.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/BuyACharacterDialog.h"
#include "game/economy/ShopFighterTile.h"
#include "game/economy/ShopUnlockRoutes.h"
#include "game/match/GameManager.h"
#include "game/menus/MenuView.h"
#include "game/save/EncryptedPreferences.h"
#include "support/EconomyWorld.h"

namespace {

using economy_test::EconomyWorld;

class ShopTest : public EconomyWorld {
protected:
    // The slot is part of the tile's object name and also its index in fighterList, so Tile(2) and
    // fighterList[2] are the same fighter.
    static std::string Tile(int slot) { return std::string(kShop) + "Roster/fighterListContent/CharacterItem" + std::to_string(slot); }
    static std::string LockText() { return TextAt(std::string(kShop) + "Detail/Lock/Txt_Lock"); }
    // One button serves both routes: it spends zeni for a priced fighter and shows an advert for
    // an advert fighter.
    void Unlock() { Tap(std::string(kShop) + "Detail/Lock/BtnUnlock"); }
    // Dereferences the view without a check, so call it only after the shop has been opened.
    static ShopView& View() { return *ShopView::shopView.Get(); }
};

// Covers the three kinds of slot: a zeni price, an advert count, or neither. In the table, 0
// together with nullptr means neither, as for slot 3.
TEST_F(ShopTest, RoutesBySlot) {
    struct Case {
        int slot;
        int zeni;           // 0 = no zeni price
        const char* watch;  // nullptr = no advert route
    };
    // Slot 17 reads its watched count from this key, hence "Watch 4/15" below. Slots 11 and 24 use
    // other keys and stay at 0.
    engine::PlayerPrefs::SetInt("ADS_3", 4);
    for (const Case c : {Case{4, 550, nullptr}, Case{6, 550, nullptr}, Case{7, 1000, nullptr}, Case{8, 1500, nullptr},
                         Case{9, 500, nullptr}, Case{10, 1050, nullptr}, Case{16, 1500, nullptr},
                         Case{34, 1700, nullptr}, Case{11, 0, "Watch 0/10"}, Case{17, 0, "Watch 4/15"},
                         Case{24, 0, "Watch 0/15"}, Case{3, 0, nullptr}, Case{18, 0, nullptr}, Case{21, 0, nullptr},
                         Case{36, 0, nullptr}}) {
        EXPECT_EQ(ShopUnlockRoutes::ZeniPrice(c.slot).value_or(0), c.zeni) << c.slot;
        EXPECT_EQ(ShopUnlockRoutes::IsAdvertSlot(c.slot), c.watch != nullptr) << c.slot;
        // Skipped for a null watch, since comparing a string with a null character pointer is
        // undefined.
        if (c.watch) {
            EXPECT_EQ(ShopUnlockRoutes::WatchProgress(c.slot), c.watch) << c.slot;
        }
        // The texts are indexed by slot, and a slot without a zeni price has an empty text, advert
        // slots such as 11 included.
        EXPECT_EQ(ShopUnlockRoutes::PriceTexts()[static_cast<size_t>(c.slot)], c.zeni ? std::to_string(c.zeni) : "");
    }
}

TEST_F(ShopTest, ListsTheRosterAndCountsOwnedFightersAgainstTheWholeTable) {
    Open(ViewIndex::ShopView);
    // 36 tiles (the announced fighter is not listed); 4 owned of the 37 rows.
    EXPECT_EQ(View().fighterList.size(), 36u);
    EXPECT_EQ(TextAt(std::string(kShop) + "CountCharacter"), "4 / 37");
    EXPECT_EQ(TextAt(std::string(kShop) + "txt_bar"), "HEROES");
    EXPECT_EQ(TextAt(std::string(kShop) + "Detail/Name_Ct"), "Tavren Hale");
    EXPECT_EQ(TextAt(std::string(kShop) + "Detail/HP"), "960");
    EXPECT_EQ(TextAt(std::string(kShop) + "Detail/KI"), "100");
    // Route marks: coin, advert, plain price.
    EXPECT_TRUE(Shown(Tile(4) + "/Coin"));
    EXPECT_FALSE(Shown(Tile(4) + "/Ads"));
    // Shown is also false for a path that does not exist, so finding the mark here proves that the
    // name used in the check on tile 4 is real.
    EXPECT_TRUE(Shown(Tile(12) + "/Ads"));
    EXPECT_TRUE(Shown(Tile(25) + "/Price"));
    EXPECT_FALSE(Shown(Tile(0) + "/Lock_item"));
}

// The balance equals the price of slot 4, so 550 - 550 leaves 0 and the purchase must accept an
// exact match.
TEST_F(ShopTest, ExactZeniUnlocksLeavingNothingAndIsOnDiskAtOnce) {
    SetBalances(550, 0);
    Open(ViewIndex::ShopView);
    Tap(Tile(4));
    EXPECT_EQ(LockText(), "550");
    EXPECT_TRUE(Shown(std::string(kShop) + "Detail/Lock/IconZeni"));
    Unlock();
    EXPECT_TRUE(Owns(4));
    EXPECT_EQ(DataManager::I()->zeni(), 0);
    EXPECT_EQ(DataManager::I()->saveData.lastHeroChoose(), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("QUESTS_4", 0), 1);  // the fighter-unlock quest moved
    EXPECT_TRUE(Shown(std::string(kShop) + "Detail/Unlock"));
    EXPECT_FALSE(Shown(Tile(4) + "/Lock_item"));
    EXPECT_EQ(TextAt(std::string(kShop) + "CountCharacter"), "5 / 37");

    // What the disk holds right after the tap, before any later frame: the profile with the
    // fighter and the spent zeni, and the currency mirror with a valid check.
    const nlohmann::json disk = OnDisk();
    const nlohmann::json profile = ProfileOnDisk();
    EXPECT_EQ(profile["zeni"], 0);
    EXPECT_NE(std::find(profile["unlockCharacter"].begin(), profile["unlockCharacter"].end(), "Halvik Stone"),
              profile["unlockCharacter"].end());
    EXPECT_EQ(profile["lastHeroChoose"], 4);
    EXPECT_EQ(disk["ints"]["keyzeni"], 0);
    // The check value may be stored as a string or as a number, so either section of the file will
    // do.
    EXPECT_TRUE(disk["strings"].contains(std::string("keyzeni") + EncryptedPreferences::kCheckSuffix) ||
                disk["ints"].contains(std::string("keyzeni") + EncryptedPreferences::kCheckSuffix));
    // Reloading drops the values in memory, so the checks after it can pass only on what was
    // saved.
    Restart();
    EXPECT_TRUE(EncryptedPreferences::IsIntact("keyzeni"));
    EXPECT_TRUE(Owns(4));
    EXPECT_EQ(DataManager::I()->zeni(), 0);
}

// One zeni under the price of 550, the other side of the boundary from the exact purchase.
TEST_F(ShopTest, ShortOfZeniTellsThePlayerAndSpendsNothing) {
    SetBalances(549, 0);
    Open(ViewIndex::ShopView);
    Tap(Tile(4));
    Unlock();
    EXPECT_EQ(OpenMessage(), "You don't have enough resources to unlock!!");
    EXPECT_FALSE(Owns(4));
    EXPECT_EQ(DataManager::I()->zeni(), 549);
    EXPECT_EQ(ProfileOnDisk()["zeni"], 549);
    EXPECT_TRUE(Shown(std::string(kShop) + "Detail/Lock"));
}

TEST_F(ShopTest, TheCountDownFallsInStepsOfTwentyAndLandsOnTheBalance) {
    SetBalances(2000, 0);
    Open(ViewIndex::ShopView);
    Tap(Tile(4));
    // Clicks directly instead of through Tap, which would run a frame and lose the first value of
    // the count.
    engine::UiTestDriver::ClickPath(std::string(kShop) + "Detail/Lock/BtnUnlock");
    std::vector<int> shown;
    for (int frame = 0; frame < 40; ++frame) {
        const int value = std::stoi(TextAt(std::string(kShop) + "zenie"));
        // Keeps a value only when the label changes, so a number that stays up for several frames
        // counts once.
        if (shown.empty() || shown.back() != value) shown.push_back(value);
        world.game().Frames(1);
    }
    std::vector<int> expected;
    // 2000 - 550 ends at 1450. Steps of 20 reach 1460, and a full step more would give 1440, so
    // the last one is cut to 10. That makes 28 values, which fit in the 40 frames sampled.
    for (int v = 1980; v >= 1460; v -= 20) expected.push_back(v);
    expected.push_back(1450);
    EXPECT_EQ(shown, expected);
}

TEST_F(ShopTest, AdvertFighterUnlocksOnTheCompletionThatReachesItsCount) {
    world.adverts().SetRewardedReady(true);
    world.adverts().SetCompleteOnShow(true);
    // Slot 11 needs 10 adverts. Starting from 8, the first completion gives 9 and leaves it
    // locked, and the second reaches 10 and unlocks it.
    engine::PlayerPrefs::SetInt("ADS_0", 8);
    Open(ViewIndex::ShopView);
    Tap(Tile(11));
    EXPECT_EQ(LockText(), "Watch 8/10");
    Unlock();
    world.game().Frames(2);
    EXPECT_EQ(LockText(), "Watch 9/10");
    EXPECT_FALSE(Owns(11));
    Unlock();
    world.game().Frames(2);
    EXPECT_TRUE(Owns(11));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ADS_0", 0), 10);
    EXPECT_EQ(DataManager::I()->saveData.lastHeroChoose(), 11);
    // The watched count is on disk, not only in memory.
    EXPECT_EQ(OnDisk()["ints"]["ADS_0"], 10);
    // An advert watched afterwards counts for nothing.
    world.adverts().CompleteRewarded();
    world.game().Frames(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ADS_0", 0), 10);
}

// No advert is marked ready here, so the tap must show none, leave the count at 0 and open no
// message.
TEST_F(ShopTest, NoAdvertReadyDoesNothing) {
    Open(ViewIndex::ShopView);
    Tap(Tile(11));
    Unlock();
    world.game().Frames(2);
    EXPECT_EQ(world.adverts().RewardedShowCount(), 0);
    EXPECT_EQ(LockText(), "Watch 0/10");
    EXPECT_EQ(OpenMessage(), "");
}

// Opening the shop from the main menu shows the player's last chosen fighter and leaves that
// choice alone, whichever owned fighter the match rules were left holding (slot 0 at start-up).
TEST_F(ShopTest, OpeningTheShopKeepsTheLastChosenFighter) {
    for (const int rulesPlayer : {0, 1}) {
        DataManager::I()->saveData.SetLastHeroChoose(3);
        // Saved as well as set, because the test later reads the choice back from disk.
        DataManager::I()->SaveGameData();
        GameManager::I()->player = rulesPlayer;
        ASSERT_TRUE(MenuView::menuView);
        MenuView::menuView->OnShop();
        ASSERT_TRUE(world.game().RunUntil([] { return match_test::BattleWorld::CurrentView() == ViewIndex::ShopView; }, 300));
        world.game().Frames(20);
        EXPECT_EQ(DataManager::I()->saveData.lastHeroChoose(), 3) << "rules player " << rulesPlayer;
        EXPECT_EQ(ProfileOnDisk()["lastHeroChoose"], 3) << "rules player " << rulesPlayer;
        EXPECT_EQ(View().currentIndex, 3);
        EXPECT_TRUE(View().fighterList[3]->choosed());
        EXPECT_FALSE(View().fighterList[static_cast<size_t>(rulesPlayer)]->choosed());
        EXPECT_EQ(GameManager::I()->player, 3);
        EXPECT_EQ(TextAt(std::string(kShop) + "Detail/Name_Ct"), "Veyra Quell");
        // Back to the main menu, so that the second pass enters the shop through OnShop again.
        Open(ViewIndex::MenuView);
    }
}

// Slot 2 is owned, so tapping it saves the choice. Slot 7 is locked: the tap moves the match
// rules' player to 7 but leaves the saved choice at 2, and that saved slot is what the shop
// restores on the next visit.
TEST_F(ShopTest, ALockedTapPreviewsOnlyAndTheShopComesBackToTheChosenFighter) {
    Open(ViewIndex::ShopView);
    Tap(Tile(2));
    EXPECT_EQ(DataManager::I()->saveData.lastHeroChoose(), 2);
    Tap(Tile(7));
    EXPECT_EQ(GameManager::I()->player, 7);
    EXPECT_EQ(DataManager::I()->saveData.lastHeroChoose(), 2);
    EXPECT_EQ(TextAt(std::string(kShop) + "Detail/Name_Ct"), "Corvane");
    Open(ViewIndex::IAPShopView);
    Open(ViewIndex::ShopView);
    EXPECT_EQ(View().currentIndex, 2);
    EXPECT_TRUE(View().fighterList[2]->choosed());
    EXPECT_EQ(GameManager::I()->map, 0);
    EXPECT_EQ(GameManager::I()->player, 2);
    // The owned fighter's panel, not the locked preview of the earlier visit.
    EXPECT_TRUE(Shown(std::string(kShop) + "Detail/Unlock"));
    EXPECT_FALSE(Shown(std::string(kShop) + "Detail/Lock"));
    EXPECT_EQ(TextAt(std::string(kShop) + "Detail/Name_Ct"), "Oskan Brael");
}

// No balance is set first, so the 30 checked below is the new profile's whole zeni.
TEST_F(ShopTest, TheCoinPanelPaysThirtyForAWatchedBreak) {
    world.adverts().SetRewardedReady(true);
    world.adverts().SetCompleteOnShow(true);
    Open(ViewIndex::ShopView);
    Tap(std::string(kShop) + "EarnZeni/BtnGetZeni");
    Tap(std::string(kShop) + "CoinPanel/BtnWatch");
    world.game().Seconds(1.0f);
    EXPECT_EQ(DataManager::I()->zeni(), 30);
    EXPECT_EQ(TextAt(std::string(kShop) + "zenie"), "30");
    Tap(std::string(kShop) + "CoinPanel/BtnClose");
    EXPECT_FALSE(Shown(std::string(kShop) + "CoinPanel"));
    // Closed, the panel pays nothing more.
    world.adverts().CompleteRewarded();
    world.game().Frames(2);
    EXPECT_EQ(DataManager::I()->zeni(), 30);
}

class BuyACharacterTest : public EconomyWorld {
protected:
    // Show takes only the dialog's index, so the slot has to be handed to ViewManager before the
    // dialog opens.
    void ShowFor(int slot) {
        ViewManager::Setlockchar(slot);
        DialogManager::Show(DialogIndex::BuyACharacterDialog);
        world.game().Frames(2);
    }
    static std::string At(const std::string& rest) { return std::string(kDialogs) + "BuyACharacterDialog/Content/" + rest; }
};

// Slots 19 and 20 sit on either side of the limit: 19 offers the trial button and 20 the buy
// button. Slot 20 has neither a zeni price nor an advert count, so its price text is empty, while
// 22 shows its 1700.
TEST_F(BuyACharacterTest, TheTrialIsOfferedBelowSlotTwenty) {
    ShowFor(19);
    EXPECT_TRUE(Shown(At("btn_Try")));
    EXPECT_FALSE(Shown(At("btn_buy")));
    EXPECT_EQ(TextAt(At("INFO_BUY")), "Watch a short video ads to trial this character");
    EXPECT_EQ(TextAt(At("txt_Price")), "Watch 0/15");
    // Tests only the start of the label: rfind limited to position 0 returns 0 when the text
    // begins with the prefix.
    EXPECT_EQ(TextAt(At("HP")).rfind("HP : ", 0), 0u);
    Tap(At("BtnClose"));
    ShowFor(20);
    EXPECT_FALSE(Shown(At("btn_Try")));
    EXPECT_TRUE(Shown(At("btn_buy")));
    EXPECT_EQ(TextAt(At("txt_Price")), "");
    Tap(At("BtnClose"));
    ShowFor(22);
    EXPECT_EQ(TextAt(At("txt_Price")), "1700");
    EXPECT_EQ(TextAt(At("INFO_BUY")), "Spend coin to unlock this character.");
}

TEST_F(BuyACharacterTest, ZeniUnlockAndShortage) {
    SetBalances(1699, 0);
    ShowFor(22);
    Tap(At("btn_buy"));
    EXPECT_EQ(OpenMessage(), "You don't have enough resources to unlock!!");
    EXPECT_FALSE(Owns(22));
    EXPECT_EQ(DataManager::I()->zeni(), 1699);
    // Dismisses the shortage message, after which the same fighter is tried again with one more
    // zeni, exactly its price.
    DialogManager::Hide();
    SetBalances(1700, 0);
    ShowFor(22);
    Tap(At("btn_buy"));
    EXPECT_TRUE(Owns(22));
    EXPECT_EQ(DataManager::I()->zeni(), 0);
    EXPECT_EQ(ProfileOnDisk()["zeni"], 0);
    EXPECT_FALSE(Shown(std::string(kDialogs) + "BuyACharacterDialog"));
}

TEST_F(BuyACharacterTest, ATrialFighterFightsForNothing) {
    world.adverts().SetRewardedReady(true);
    world.adverts().SetCompleteOnShow(true);
    GameManager::I()->gameMode = GameMode::VERSUS;
    ShowFor(7);
    Tap(At("btn_Try"));
    world.game().Frames(2);
    EXPECT_FALSE(Shown(std::string(kDialogs) + "BuyACharacterDialog"));
    EXPECT_EQ(GameManager::I()->player, 7);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TRY_CHARACTER", 0), 1);
    EXPECT_FALSE(Owns(7));
    // A win is set so that the reward would normally be above zero. Clearing TRY_CHARACTER
    // afterwards brings the reward back, which shows that the flag alone held it at 0.
    GameManager::I()->isWin = true;
    EXPECT_EQ(GameManager::I()->GetZenieReward(), 0);
    engine::PlayerPrefs::SetInt("TRY_CHARACTER", 0);
    EXPECT_GT(GameManager::I()->GetZenieReward(), 0);
}

TEST_F(BuyACharacterTest, AdvertRouteCountsInTheDialog) {
    world.adverts().SetRewardedReady(true);
    world.adverts().SetCompleteOnShow(true);
    // Slot 24 counts under this key and needs 15, so the first advert gives 14 and the second
    // unlocks the fighter, saves it as the chosen one and closes the dialog.
    engine::PlayerPrefs::SetInt("ADS_5", 13);
    ShowFor(24);
    EXPECT_EQ(TextAt(At("INFO_BUY")), "Watch ads to uinlock this character.");
    Tap(At("btn_buy"));
    world.game().Frames(2);
    EXPECT_EQ(TextAt(At("txt_Price")), "Watch 14/15");
    Tap(At("btn_buy"));
    world.game().Frames(2);
    EXPECT_TRUE(Owns(24));
    EXPECT_EQ(DataManager::I()->saveData.lastHeroChoose(), 24);
    EXPECT_FALSE(Shown(std::string(kDialogs) + "BuyACharacterDialog"));
}

}  // namespace
