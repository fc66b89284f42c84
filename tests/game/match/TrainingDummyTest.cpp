/*
 * Hits the training dummy with three different attacks in turn, each in a newly booted battle, and
 * waits for it to return to idle. No state from one throw can carry over into the next.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/match/GameManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameManager.h"
#include "support/BattleWorld.h"

namespace {

using match_test::BattleWorld;

// In a training battle the dummy thrown by the player's hits gets up again and stands ready.
TEST(TrainingDummy, AThrownDummyRecoversAndStandsReady) {
    for (const HitDataIndexName hitName :
         {HitDataIndexName::ATK_COMBO_4, HitDataIndexName::ATK_COMBO_1, HitDataIndexName::DASH_ATK}) {
        SCOPED_TRACE(static_cast<int>(hitName));
        BattleWorld battle;
        ASSERT_TRUE(battle.BootToMainScene());
        engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
        GameManager::I()->gameMode = GameMode::TRANING;
        ASSERT_TRUE(battle.LoadBattle());
        ASSERT_TRUE(battle.game().RunUntil([] { return InGameManager::Current()->fightStarted(); }));
        BaseCharacter& npc = *InGameManager::Current()->npcP2.Get();
        BaseCharacter& player = *InGameManager::Current()->playerP1.Get();
        const HitData* hit = player.GetHitData(hitName);
        ASSERT_NE(hit, nullptr);
        // The hit is handed straight to the dummy at its own position, so neither the distance
        // between the fighters nor the timing of an attack decides whether it lands.
        npc.OnGetHit(*hit, npc.position());
        EXPECT_NE(npc.stateID(), StateID::IdleStateID);
        // Allows 150 frames, five seconds at 30 frames a second, to recover.
        EXPECT_TRUE(battle.game().RunUntil([&] { return npc.stateID() == StateID::IdleStateID; }, 5 * 30))
            << "still in state " << static_cast<int>(npc.stateID()) << " at y " << npc.position().y;
        // Two more seconds show that the dummy stays idle and does not merely pass through that
        // state.
        battle.game().Seconds(2.0f);
        EXPECT_EQ(npc.stateID(), StateID::IdleStateID);
    }
}

}  // namespace
