/*
 * Tests the shop and the pre-fight booster dialog by tapping their buttons in a booted game, then
 * comparing the balances in memory, the text on screen and the values on disk. ExchangeTest covers
 * diamonds turned into zeni and zeni into boosters, including shortages and values at the edge of
 * int. BoosterTest follows a booster from stock to armed and then back again or into a fight.
 * Balances and stock have to be set before a screen or dialog opens, since it is set up from them.
 */
#include "game/economy/IAPShopView.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/data/HitData.h"
#include "game/data/HitDataIndexName.h"
#include "game/economy/BoosterDialog.h"
#include "game/economy/BoosterStock.h"
#include "game/match/GameManager.h"
#include "game/match/InGameManager.h"
#include "support/EconomyWorld.h"

namespace {

using economy_test::EconomyWorld;

class ExchangeTest : public EconomyWorld {
protected:
    static std::string At(const std::string& rest) { return std::string(kExchange) + rest; }
    static std::string BuyBooster(int kind) { return At("ListBooter/Booster" + std::to_string(kind) + "/BtnBuy"); }
};

TEST_F(ExchangeTest, DiamondPacksPayTheirZeniAndAShortageBuysNothing) {
    struct Case {
        const char* offer;
        int diamonds;       // held before
        int zeniAfter;      // from 10 held before
        int diamondsAfter;
        const char* message;
    };
    // Offer0 trades 40 diamonds for 100 zeni and Offer1 trades 200 for 600. Each is tried with
    // enough diamonds and with one too few: 250 leaves 50, while 199 buys nothing and leaves both
    // balances alone.
    for (const Case c : {Case{"Offer0", 40, 110, 0, ""}, Case{"Offer0", 39, 10, 39, IAPShopView::kNotEnough},
                         Case{"Offer1", 250, 610, 50, ""}, Case{"Offer1", 199, 10, 199, IAPShopView::kNotEnough}}) {
        SetBalances(10, c.diamonds);
        Open(ViewIndex::IAPShopView);
        EXPECT_EQ(TextAt(At("txt_bar")), "SHOP");
        EXPECT_EQ(TextAt(At("Wallet/LBL_DIAMOND")), std::to_string(c.diamonds));
        Tap(At(std::string("ListShop/") + c.offer + "/BtnBuy"));
        EXPECT_EQ(DataManager::I()->zeni(), c.zeniAfter) << c.offer << " " << c.diamonds;
        EXPECT_EQ(DataManager::I()->diamond(), c.diamondsAfter) << c.offer << " " << c.diamonds;
        // Both balances are on disk together.
        EXPECT_EQ(ProfileOnDisk()["zeni"], c.zeniAfter);
        EXPECT_EQ(ProfileOnDisk()["diamond"], c.diamondsAfter);
        if (*c.message) {
            EXPECT_EQ(OpenMessage(), c.message);
        } else {
            // The dialog shows the zeni gained, not the new balance, so the 10 held before are
            // taken off.
            EXPECT_EQ(TextAt(std::string(kDialogs) + "BuyZeniDialog/Content/LBL_ZENI"),
                      "x" + std::to_string(c.zeniAfter - 10));
            EXPECT_EQ(TextAt(At("Wallet/LBL_DIAMOND")), std::to_string(c.diamondsAfter));
            // The zeni label gets a second to reach the new balance, while the diamond label above
            // is expected to be right at once.
            world.game().Seconds(1.0f);
            EXPECT_EQ(TextAt(At("Wallet/zenie")), std::to_string(c.zeniAfter));
            Tap(std::string(kDialogs) + "BuyZeniDialog/Content/BtnOK");
            EXPECT_FALSE(Shown(std::string(kDialogs) + "BuyZeniDialog"));
        }
        // Clears the shortage message and leaves the shop, so the next case opens it afresh with
        // its own balances.
        DialogManager::Hide();
        Open(ViewIndex::ShopView);
    }
}

TEST_F(ExchangeTest, AnExchangeOntoABalanceNearIntMaxStopsThere) {
    // The exchange added its zeni as a plain int sum: past int max it wrapped round.
    constexpr int kMax = std::numeric_limits<int>::max();
    SetBalances(kMax - 5, 250);
    Open(ViewIndex::IAPShopView);
    Tap(At("ListShop/Offer1/BtnBuy"));
    // The sum of kMax - 5 and 600 does not fit an int, so the balance stops at the maximum. The
    // full price of 200 diamonds is still taken.
    EXPECT_EQ(DataManager::I()->zeni(), kMax);
    EXPECT_EQ(DataManager::I()->diamond(), 50);
    EXPECT_EQ(ProfileOnDisk()["zeni"], kMax);
    EXPECT_EQ(ProfileOnDisk()["diamond"], 50);
}

TEST_F(ExchangeTest, ABoosterStockEditedOutOfRangeIsReadWithinIt) {
    struct Case {
        long long stored;  // as written in the preferences file
        int read;          // the stock the game sees
        int afterBuy;      // after one is bought
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    // A negative stock reads as 0, so buying one gives 1 and not -4. At int max the stock cannot
    // grow, yet the purchase still goes through and costs its price.
    for (const Case c : {Case{-5, 0, 1}, Case{kMax, kMax, kMax}, Case{kMax - 1, kMax - 1, kMax}, Case{3, 3, 4}}) {
        engine::PlayerPrefs::SetInt(BoosterStock::kStockKeys[2], static_cast<int>(c.stored));
        SetBalances(100, 0);
        EXPECT_EQ(BoosterStock::Stock(2), c.read) << c.stored;
        Open(ViewIndex::IAPShopView);
        Tap(At("BtnTabBoosters"));
        Tap(BuyBooster(2));
        EXPECT_EQ(BoosterStock::Stock(2), c.afterBuy) << c.stored;
        // The stock of kind 2 is stored under boostKi, so this checks that the corrected value,
        // not the edited one, was written back.
        EXPECT_EQ(OnDisk()["ints"]["boostKi"], c.afterBuy) << c.stored;
        EXPECT_EQ(DataManager::I()->zeni(), 100 - BoosterStock::kPrice) << c.stored;
        Open(ViewIndex::ShopView);
    }
}

TEST_F(ExchangeTest, TwentyZeniBuyOneBoosterAndThenTheButtonsTurnOff) {
    SetBalances(20, 0);
    Open(ViewIndex::IAPShopView);
    Tap(At("BtnTabBoosters"));
    EXPECT_TRUE(Shown(At("ListBooter")));
    EXPECT_FALSE(Shown(At("ListShop")));
    EXPECT_TRUE(Pressable(BuyBooster(1)));
    Tap(BuyBooster(1));
    EXPECT_EQ(BoosterStock::Stock(1), 1);
    EXPECT_EQ(DataManager::I()->zeni(), 0);
    EXPECT_EQ(TextAt(At("ListBooter/Booster1/txtBooter")), "1");
    // With no zeni left, all kinds have to switch off, not just the one that was bought.
    for (int kind = 0; kind < BoosterStock::kKinds; ++kind) EXPECT_FALSE(Pressable(BuyBooster(kind))) << kind;
    // The stock and the spent zeni reached the disk together.
    EXPECT_EQ(OnDisk()["ints"]["boostHp"], 1);
    EXPECT_EQ(ProfileOnDisk()["zeni"], 0);
    // A press that still arrives buys nothing.
    IAPShopView* view = dynamic_cast<IAPShopView*>(ViewManager::I()->currentView());
    ASSERT_NE(view, nullptr);
    // Calling the method directly goes round the disabled button, so the refusal has to come from
    // BuyBooter itself.
    view->BuyBooter(0);
    EXPECT_EQ(BoosterStock::Stock(0), 0);
    EXPECT_EQ(DataManager::I()->zeni(), 0);
}

class BoosterTest : public EconomyWorld {
protected:
    void OpenDialog() {
        DialogManager::Show(DialogIndex::BoosterDialog);
        world.game().Frames(2);
    }
    static std::string At(const std::string& rest) { return std::string(kDialogs) + "BoosterDialog/Content/" + rest; }
    static std::string Toggle(int kind) { return At("Booster" + std::to_string(kind) + "/Btn_Booter"); }
    // The icon counts as lit when it is pressable, which is how the tests tell an armed booster
    // from an idle one.
    static bool Lit(int kind) { return Pressable(At("Booster" + std::to_string(kind) + "/IconBooter")); }
};

// Arming moves one unit out of stock and is recorded in two further places: the save data's
// boostPower and the UPPOWER preference. Toggling again undoes the stock and the preference.
// Leaving with Back returns the stock and clears boostPower but leaves UPPOWER at 1, and the next
// opening of the dialog clears that without adding to the stock a second time.
TEST_F(BoosterTest, BackGivesAnArmedBoosterBackButTheFlagWaitsForTheNextSetup) {
    BoosterStock::AddStock(0, 1);
    OpenDialog();
    EXPECT_TRUE(Pressable(Toggle(0)));
    EXPECT_FALSE(Pressable(Toggle(1)));  // nothing in stock
    Tap(Toggle(0));
    EXPECT_EQ(BoosterStock::Stock(0), 0);
    EXPECT_EQ(DataManager::I()->saveData.boostPower(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPPOWER", 0), 1);
    EXPECT_TRUE(Lit(0));
    EXPECT_EQ(TextAt(At("Booster0/Btn_Booter/Caption")), "USED");
    EXPECT_EQ(TextAt(At("Booster0/QUANTILY")), "0");
    // Toggling again disarms.
    Tap(Toggle(0));
    EXPECT_EQ(BoosterStock::Stock(0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPPOWER", 0), 0);
    EXPECT_FALSE(Lit(0));
    Tap(Toggle(0));
    Tap(At("BtnBack"));
    EXPECT_EQ(BoosterStock::Stock(0), 1);
    EXPECT_EQ(DataManager::I()->saveData.boostPower(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPPOWER", 0), 1);
    EXPECT_FALSE(Shown(std::string(kDialogs) + "BoosterDialog"));
    OpenDialog();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPPOWER", 0), 0);
    EXPECT_EQ(BoosterStock::Stock(0), 1);
}

TEST_F(BoosterTest, ArmedBoostersAreUsedUpByTheFightAndChangeIt) {
    BoosterStock::AddStock(0, 2);
    BoosterStock::AddStock(1, 1);
    // The mode and both fighters are picked before the battle loads, since the fight is built from
    // them.
    GameManager::I()->gameMode = GameMode::VERSUS;
    GameManager::I()->player = 0;
    GameManager::I()->npc = 1;
    OpenDialog();
    Tap(Toggle(0));
    Tap(Toggle(1));
    // Next closes the dialog like Back does, but keeps the boosters armed and their stock spent.
    Tap(At("BtnNext"));
    EXPECT_FALSE(Shown(std::string(kDialogs) + "BoosterDialog"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("KEYNUMBERADS", 0), 1);
    // Stored at once: a kill now keeps the stock taken.
    EXPECT_EQ(OnDisk()["ints"]["boostPower"], 1);
    EXPECT_EQ(OnDisk()["ints"]["boostHp"], 0);
    EXPECT_EQ(OnDisk()["ints"]["UPHP"], 1);

    ASSERT_TRUE(world.LoadBattle());
    InGameManager* battle = InGameManager::Current();
    // The fighters may appear some time after the battle has loaded, so both are waited for before
    // they are dereferenced.
    ASSERT_TRUE(world.game().RunUntil([battle] { return battle->playerP1 && battle->npcP2; }, 100));
    BaseCharacter& player = *battle->playerP1.Get();
    BaseCharacter& npc = *battle->npcP2.Get();
    const int base = 960;  // Tavren Hale's base form
    // The health booster adds 30 percent, cut to a whole number: 960 + 288 = 1248.
    EXPECT_EQ(player.maxHP, base + static_cast<int>(base * 0.3f));
    // 1.3 x 5 = 6.5, which rounds to the even 6; 1.3 x 15 = 19.5 rounds to 20.
    HitData hit = *player.GetHitData(HitDataIndexName::ATK_COMBO_1);
    for (const auto& [dame, taken] : {std::pair{5, 6}, std::pair{15, 20}}) {
        hit.dame = dame;
        // Health is read again before each hit, so the second result does not include the first.
        const int hp = npc.HP();
        npc.OnGetHit(hit, npc.position());
        EXPECT_EQ(hp - npc.HP(), taken) << dame;
    }

    // The next pre-fight setup starts with nothing armed and refunds nothing.
    OpenDialog();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPPOWER", 0), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPHP", 0), 0);
    // Two were added and one went into the fight, so one remains. The single health booster was
    // used up and must not come back.
    EXPECT_EQ(BoosterStock::Stock(0), 1);
    EXPECT_EQ(BoosterStock::Stock(1), 0);
}

}  // namespace
