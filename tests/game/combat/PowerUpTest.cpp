/*
 * Verifies how a fighter's maximum HP and KI are built, how they grow with a change of form, and
 * how the charge stance leads to that change. RoundForms supplies two forms with easy numbers, so
 * expected values can be worked out by hand. Some tests call PowerUpLevel directly; the charge
 * tests reach it through the CHARGE button, where the KI held on entering the stance decides
 * between filling and transforming.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/effects/FighterEffectSpam.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

// The player's forms with round numbers: 1000 HP and 100 KI, then 1500 HP and 120 KI.
LevelPowerInfo RoundForms() {
    // The loaded records are copied before their maxima are changed, so the originals keep their
    // values and the copies keep all other loaded data.
    LevelPowerInfo loaded = FightScene::LoadForms({"TavrenHale", "TavrenHale_Ascended"});
    auto base = std::make_shared<CharacterInfo>(*loaded[0]);
    auto next = std::make_shared<CharacterInfo>(*loaded[1]);
    base->maxHP = 1000;
    base->maxKI = 100.0f;
    next->maxHP = 1500;
    next->maxKI = 120.0f;
    return {base, next};
}

}  // namespace

TEST(PowerUp, BoostersAndTheGrowthOfAForm) {
    TestGame game;
    // Both boosters are set before the scene is built, since the fighter's maxima already include
    // them when first read.
    engine::PlayerPrefs::SetInt("UPHP", 1);
    engine::PlayerPrefs::SetInt("UPKI", 1);
    FightScene::Options o;
    o.playerLevels = RoundForms();
    FightScene scene(o);
    PlayerControl& player = scene.player();
    // A booster adds 30 percent: 1000 becomes 1300 HP and 100 becomes 130 KI. HP starts full, KI
    // at half, 65.
    EXPECT_EQ(player.maxHP, 1300);
    EXPECT_EQ(player.HP(), 1300);
    EXPECT_FLOAT_EQ(player.maxKI, 130.0f);
    EXPECT_FLOAT_EQ(player.KI(), 65.0f);
    EXPECT_FLOAT_EQ(player.ChargeKiCap(), 130.0f);

    // HP is lowered first, so that adding the growth can be told apart from a refill to the new
    // maximum.
    player.SetHP(1000);
    player.PowerUpLevel();
    EXPECT_EQ(player.currentPowerLevel, 1);
    // The booster applies to the new form too: 1500 * 1.3 = 1950. The maximum grew by 1950 - 1300
    // = 650, and current HP by the same amount, to 1650.
    EXPECT_EQ(player.maxHP, 1950);
    EXPECT_EQ(player.HP(), 1000 + 650) << "HP grows by exactly the growth of the maximum";
    EXPECT_FLOAT_EQ(player.maxKI, 156.0f);
    EXPECT_FLOAT_EQ(player.KI(), 65.0f) << "KI is not refilled";

    // A further call at the last form must leave level and maxima unchanged.
    player.PowerUpLevel();
    EXPECT_EQ(player.currentPowerLevel, 1) << "no form beyond the last";
    EXPECT_EQ(player.maxHP, 1950);
    EXPECT_TRUE(player.isMaxPowerLevel());
}

TEST(PowerUp, TheComputerHasNoBoostersAndGrowsTheSameWay) {
    TestGame game;
    engine::PlayerPrefs::SetInt("UPHP", 1);
    FightScene::Options o;
    o.npcLevels = RoundForms();
    FightScene scene(o);
    NpcControl& npc = scene.npc();
    EXPECT_EQ(npc.maxHP, 1000);
    // With 300 HP missing, the growth of 500 gives 700 + 500 = 1200, so the same 300 are still
    // missing from 1500.
    npc.SetHP(700);
    npc.PowerUpLevel();
    EXPECT_EQ(npc.maxHP, 1500);
    EXPECT_EQ(npc.HP(), 1200);
}

TEST(PowerUp, SurvivalCarriesHpBeyondTheMaximum) {
    for (GameMode mode : {GameMode::SURVIVAL, GameMode::VERSUS}) {
        TestGame game;
        FightScene::Options o;
        o.mode = mode;
        // More than the maximum, as the first check confirms; without that the two modes could not
        // be told apart.
        o.carriedHP = 4000;
        FightScene scene(o);
        EXPECT_LT(scene.player().maxHP, 4000);
        EXPECT_EQ(scene.player().HP(), mode == GameMode::SURVIVAL ? 4000 : scene.player().maxHP);
        EXPECT_EQ(scene.npc().HP(), scene.npc().maxHP) << "the computer carries nothing";
    }
}

// Charging: KI flows after the start-up delay and never passes the cap; entering with full KI
// transforms (50 KI) when a further form exists.
TEST(Charge, FillsToTheCapThenTransforms) {
    TestGame game;
    FightScene::Options o;
    o.playerLevels = RoundForms();
    FightScene scene(o);
    PlayerControl& player = scene.player();
    // Refers to the first form's charge data, taken before the transformation. The second form's
    // data is looked up afresh further down.
    const ChargeEnergyData& data = player.currentPowerData().chargeEnergyData;
    player.SetKI(40.0f);
    game.Press("CHARGE");
    game.Frames(1);
    ASSERT_EQ(player.stateID(), StateID::ChargeEnergyStateID);
    int delay = 0;
    // The counter rises once per check while charging has not begun, so it measures the delay in
    // steps; its own bound of 60 also ends the wait.
    ASSERT_TRUE(game.RunUntil([&] { return player.chargeEnergyState->isActiveCharge || ++delay > 60; }, 60));
    EXPECT_NEAR(static_cast<float>(delay) * engine::Time::fixedStep(), data.waitTime, 2.5f * engine::Time::fixedStep());
    const float flowing = player.KI();
    EXPECT_NEAR(flowing, 40.0f, data.recoverySpd * 0.1f);
    // Time for the rest at the recovery rate, plus 0.2 seconds of slack so that rounding to whole
    // steps cannot leave KI just short of 100.
    game.Seconds((100.0f - flowing) / data.recoverySpd + 0.2f);
    EXPECT_FLOAT_EQ(player.KI(), 100.0f);
    EXPECT_TRUE(player.chargeEnergyState->isMaxKi);
    // Holding the button at the cap neither overfills KI nor spends the 50 for a transformation;
    // that takes a new entry into the stance.
    game.Seconds(1.0f);
    EXPECT_FLOAT_EQ(player.KI(), 100.0f);
    game.Release("CHARGE");
    game.Frames(1);
    EXPECT_EQ(player.stateID(), StateID::IdleStateID);

    const int hp = player.HP();
    game.Press("CHARGE");
    game.Frames(1);
    EXPECT_EQ(player.currentPowerLevel, 1);
    // 100 KI less the price of 50. HP rises by 1500 - 1000 = 500.
    EXPECT_FLOAT_EQ(player.KI(), 50.0f);
    EXPECT_EQ(player.HP(), hp + 500);
    // The stance now waits for the new form's transformation time, so the level must change before
    // this value is read.
    EXPECT_FLOAT_EQ(player.chargeEnergyState->waitTime, player.currentPowerData().chargeEnergyData.tranformTime);
    EXPECT_TRUE(FighterEffectSpam::temp_0);
    EXPECT_FALSE(FighterEffectSpam::temp_1);
    game.Release("CHARGE");
    game.Frames(1);
    EXPECT_EQ(player.stateID(), StateID::ChargeEnergyStateID) << "the transformation plays out before release counts";
    ASSERT_TRUE(game.RunUntil([&] { return player.stateID() == StateID::IdleStateID; }, 90));
}

// At the last form with full KI there is nothing to charge: the stance stands down as soon as
// CHARGE is let go.
TEST(Charge, FullAtTheLastFormStandsDownOnRelease) {
    TestGame game;
    FightScene::Options o;
    // With a single form, level 0 is already the last one, so entering at full KI must not
    // transform or spend anything.
    o.playerForms = {"PellOstrow"};
    FightScene scene(o);
    PlayerControl& player = scene.player();
    player.SetKI(player.ChargeKiCap());
    game.Press("CHARGE");
    game.Frames(5);
    EXPECT_EQ(player.stateID(), StateID::ChargeEnergyStateID);
    EXPECT_TRUE(player.chargeEnergyState->isMaxKi);
    EXPECT_EQ(player.currentPowerLevel, 0);
    game.Release("CHARGE");
    game.Frames(1);
    EXPECT_EQ(player.stateID(), StateID::IdleStateID);
}
