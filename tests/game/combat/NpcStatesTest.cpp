/*
 * Exercises the computer fighter's states and their dealings with its brain. Some tests put the
 * fighter into a state by hand and check what the state does to the brain's task, to KI and to its
 * own clock; others let whole stretches of play run until a state is reached. The brain exists
 * only when the scene options ask for it, and WithBrain supplies those options. Waits are bounded,
 * so a state that gets stuck fails its test instead of hanging it.
 */
#include <gtest/gtest.h>

#include "game/ai/AIControl.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

// Callers may still override a field before building the scene, as the full fight does with aiRow
// and the dummy test with npcBrain.
FightScene::Options WithBrain() {
    FightScene::Options o;
    o.npcBrain = true;
    o.aiRow = 0;
    return o;
}

}  // namespace

TEST(NpcStates, AComboStepAsksTheBrainOnce) {
    TestGame game;
    FightScene scene(WithBrain());
    NpcControl& npc = scene.npc();
    AIControl& brain = *scene.brain();
    // A disabled brain starts nothing by itself, yet the combo state can still put its question to
    // it, which is what is measured here.
    brain.SetEnabled(false);  // the test drives the steps itself
    npc.ChangeState(npc.atkComboState[3].get());
    NPCAtkComboState& last = *npc.atkComboState[3];
    brain.currentTask = TaskIndex::WantToAtk;
    // The question comes only after the step's change time has passed, hence the wait and the
    // extra frame.
    ASSERT_TRUE(game.RunUntil([&] { return last._runStateTime > last.stateData.changeTime; }, 30));
    game.Frames(1);
    EXPECT_TRUE(last.isAiThinking);
    EXPECT_EQ(brain.currentTask, TaskIndex::None) << "the last step, missed: the brain drops the task";
    // Putting the task back works as a probe: a second question in this step would wipe it to None
    // again.
    brain.currentTask = TaskIndex::WantToAtk;
    game.Frames(2);
    EXPECT_EQ(brain.currentTask, TaskIndex::WantToAtk) << "not asked again in the same step";
    ASSERT_TRUE(game.RunUntil([&] { return npc.stateID() == StateID::IdleStateID; }, 30));
}

TEST(NpcStates, BeingHitDropsTheTaskAndTheBlockOnlyGrows) {
    TestGame game;
    FightScene scene(WithBrain());
    NpcControl& npc = scene.npc();
    AIControl& brain = *scene.brain();
    brain.currentTask = TaskIndex::WantToStrongAtk;
    npc.OnGetHit(*scene.player().GetHitData(HitDataIndexName::ATK_COMBO_1), npc.position());
    EXPECT_EQ(npc.stateID(), StateID::HitNormalStateID);
    EXPECT_EQ(brain.currentTask, TaskIndex::None);

    NPCBlockState& block = *npc.blockState;
    block.blockTime = 0.5f;
    // A shorter request leaves the longer time standing: 0.5 against 0.2 stays 0.5, while 1.5
    // below replaces it.
    block.SetBlockTime(0.2f);
    EXPECT_FLOAT_EQ(block.blockTime, 0.5f);
    block.SetBlockTime(1.5f);
    EXPECT_FLOAT_EQ(block.blockTime, 1.5f);
}

TEST(NpcStates, RestartsPayAgainWithoutLeavingTheState) {
    TestGame game;
    FightScene scene;
    NpcControl& npc = scene.npc();
    npc.SetKI(100.0f);
    npc.ChangeState(npc.normalMoveState.get());
    const float cost = npc.normalMoveState->stateData.kiCost;
    EXPECT_FLOAT_EQ(npc.KI(), 100.0f - cost);
    const bool hand = npc.normalMoveState->isLeftHand;
    game.Frames(3);
    // ResetMove restarts the blast from inside the state: it charges the cost a second time, swaps
    // the hand and sets the clock to zero, while currentState stays the same object.
    npc.normalMoveState->ResetMove();
    EXPECT_EQ(npc.currentState, npc.normalMoveState.get());
    EXPECT_NE(npc.normalMoveState->isLeftHand, hand);
    EXPECT_FLOAT_EQ(npc.KI(), 100.0f - 2 * cost);
    EXPECT_FLOAT_EQ(npc.normalMoveState->_runStateTime, 0.0f);

    // The dash can be entered only against an opponent marked open, so the flag has to be set
    // before CanEnterState is asked.
    scene.player().canBeDashAtk = true;
    ASSERT_TRUE(npc.dashState->CanEnterState());
    npc.ChangeState(npc.dashState.get());
    game.Frames(10);
    npc.dashState->ResetDash();
    EXPECT_FALSE(npc.dashState->isAtk);
    // Two blasts and two dashes have been paid by now, the second of each through its reset. The
    // exact sum also shows that no KI flowed back during the frames run.
    EXPECT_FLOAT_EQ(npc.KI(), 100.0f - 2 * cost - 2 * npc.dashState->stateData.kiCost);
}

// A full fight against a player who does nothing: the computer's brain wins it on its own.
TEST(NpcStates, TheComputerBeatsAPlayerWhoDoesNothing) {
    TestGame game;
    FightScene::Options o = WithBrain();
    o.aiRow = 8;  // a hard row
    FightScene scene(o);
    PlayerControl& player = scene.player();
    NpcControl& npc = scene.npc();
    // The limit is 30 * 240 = 7200 steps; on a timeout the message tells how much HP the player
    // had left.
    ASSERT_TRUE(game.RunUntil([&] { return player.isDead(); }, 30 * 240)) << "player HP left " << player.HP();
    EXPECT_EQ(player.currentState, player.deadState.get());
    EXPECT_EQ(npc.currentState, npc.winState.get());
    EXPECT_EQ(scene.referee().battleEndCount(), 1);
    EXPECT_FALSE(scene.referee().isWin());
    // Two more seconds must neither move the winner out of its win state nor report the end of the
    // battle again.
    game.Seconds(2.0f);
    EXPECT_EQ(npc.currentState, npc.winState.get());
    EXPECT_EQ(scene.referee().battleEndCount(), 1);
}

// The training dummy, knocked about or thrown, gets up like any fighter and stands ready again,
// whether a brain that never decides stands behind it or none at all.
TEST(NpcStates, TheTrainingDummyRecoversFromEveryHitAndStandsReady) {
    // Two brain settings times three hits give six fights, each in a fresh game so that no state
    // carries over.
    for (const bool brain : {true, false}) {
        for (const HitDataIndexName hitName :
             {HitDataIndexName::ATK_COMBO_1, HitDataIndexName::ATK_COMBO_4, HitDataIndexName::DASH_ATK}) {
            SCOPED_TRACE(testing::Message() << "hit " << static_cast<int>(hitName) << (brain ? " with" : " without")
                                            << " a brain");
            TestGame game;
            FightScene::Options o = WithBrain();
            o.npcBrain = brain;
            o.mode = GameMode::TRANING;
            // The dummy starts above the ground, so recovery includes coming down as well as
            // standing up.
            o.npcPosition = {60.0f, 150.0f};
            FightScene scene(o);
            NpcControl& npc = scene.npc();
            ASSERT_TRUE(npc.trainingMode);
            const HitData* hit = scene.player().GetHitData(hitName);
            ASSERT_NE(hit, nullptr);
            npc.OnGetHit(*hit, npc.position());
            // Proves that the hit really took effect; otherwise the wait for idle below would pass
            // at once and show nothing.
            EXPECT_NE(npc.stateID(), StateID::IdleStateID);
            EXPECT_TRUE(game.RunUntil([&] { return npc.stateID() == StateID::IdleStateID; }, 5 * 30))
                << "still in state " << static_cast<int>(npc.stateID());
            // An opening left by a throw must be closed again once the dummy stands.
            EXPECT_FALSE(npc.canBeDashAtk);
            game.Seconds(2.0f);
            EXPECT_EQ(npc.stateID(), StateID::IdleStateID);
            // Full HP after the hit shows that training leaves no lasting damage.
            EXPECT_EQ(npc.HP(), npc.maxHP);
        }
    }
}
