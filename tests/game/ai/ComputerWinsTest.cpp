#include <set>

#include <gtest/gtest.h>

#include "game/ai/AIControl.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

constexpr int kFrameRate = 30;
constexpr int kFightLimit = 300 * kFrameRate;  // the story clock: a fight that takes longer is broken

// The computer, left to its brain with a table row, against a player who never touches the
// controls: it must find its way to the player, fight, and finish the fight.
TEST(ComputerWinsTest, AgainstAPlayerWhoDoesNothingTheFightEndsInTheDeadAndWinStates) {
    for (int aiRow : {0, 9}) {
        SCOPED_TRACE(aiRow);
        testing_support::TestGame game;
        testing_support::FightScene::Options options;
        options.npcBrain = true;
        options.aiRow = aiRow;
        testing_support::FightScene fight(options);
        PlayerControl& player = fight.player();
        NpcControl& npc = fight.npc();
        ASSERT_NE(fight.brain(), nullptr);
        ASSERT_TRUE(fight.brain()->aiParam.has_value());
        ASSERT_EQ(fight.brain()->aiParam->id, aiRow);

        std::set<StateID> npcStates;
        const bool ended = game.RunUntil(
            [&] {
                npcStates.insert(npc.stateID());
                return player.isDead();
            },
            kFightLimit);
        ASSERT_TRUE(ended) << "the player still has " << player.HP() << " HP";
        game.Frames(2 * kFrameRate);

        EXPECT_LE(player.HP(), 0);
        EXPECT_EQ(player.currentState, player.deadState.get());
        EXPECT_EQ(npc.currentState, npc.winState.get());
        EXPECT_EQ(npc.HP(), npc.maxHP) << "the player never struck";
        EXPECT_EQ(fight.referee().battleEndCount(), 1) << "a fight ends once";
        EXPECT_FALSE(fight.referee().lastBattleEndWin());
        EXPECT_TRUE(npcStates.count(StateID::MoveStateID)) << "it walked up";
        EXPECT_TRUE(npcStates.count(StateID::AtkComboStateID) || npcStates.count(StateID::SuperMoveStateID) ||
                    npcStates.count(StateID::CounterStateID))
            << "it fought in melee";
    }
}

}  // namespace
