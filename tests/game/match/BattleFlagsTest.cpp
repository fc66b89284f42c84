#include <gtest/gtest.h>

#include "game/combat/FightHud.h"
#include "game/combat/NpcControl.h"
#include "game/effects/FighterEffectSpam.h"
#include "game/match/GameManager.h"
#include "game/match/InGameGUI.h"
#include "game/match/InGameManager.h"
#include "support/BattleWorld.h"

namespace {

// A battle ends with its clock stopped or run out, its stars and the charge auras' followers
// set; the next battle starts with none of that, before its opening resets anything itself.
TEST(BattleFlags, ANewBattleStartsWithNoneOfTheLastOnesFlags) {
    match_test::BattleWorld battle;
    ASSERT_TRUE(battle.BootToMainScene());
    GameManager::I()->gameMode = GameMode::VERSUS;
    FightHud::PauseTime = true;
    FightHud::EndTIme = true;
    InGameGUI::star3minute = true;
    InGameManager::star80hp = true;
    InGameManager::SerNewEnemy = false;
    FighterEffectSpam::temp_0 = true;
    FighterEffectSpam::temp_1 = true;

    ASSERT_TRUE(battle.LoadBattle());
    EXPECT_FALSE(FightHud::PauseTime);
    EXPECT_FALSE(FightHud::EndTIme);
    EXPECT_FALSE(InGameGUI::star3minute);
    EXPECT_FALSE(InGameManager::star80hp);
    EXPECT_TRUE(InGameManager::SerNewEnemy);
    EXPECT_FALSE(FighterEffectSpam::temp_0);
    EXPECT_FALSE(FighterEffectSpam::temp_1);
    EXPECT_FALSE(InGameManager::Current()->fightStarted()) << "checked before the opening has run";
}

}  // namespace
