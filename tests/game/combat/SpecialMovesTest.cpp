/*
 * Drives the costlier moves, from blasts to the ultimate, mostly by tapping their buttons and then
 * waiting for flags the states raise at their key moments. Those flags split a move into phases,
 * so costs, animations and damage can be checked at the right point. Where a defender must block,
 * it is put into its block state by hand and held there for longer than the test lasts. The
 * ultimate's struggle is steered by calling ReloadState directly.
 */
#include <gtest/gtest.h>

#include "engine/pool/SpawnPool.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/FighterAnimator.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/combat/states/SuperSkillReloadParam.h"
#include "game/match/InGameGUI.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

// Leaves the fighters 40 units apart on the ground, 20 to either side of the centre.
FightScene::Options Close() {
    FightScene::Options o;
    o.playerPosition = {-20.0f, 34.0f};
    o.npcPosition = {20.0f, 34.0f};
    return o;
}

}  // namespace

TEST(SpecialMoves, BlastsPayKiAlternateHandsAndFly) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    const NormalMoveData& blast = player.normalMoveState->stateData;
    player.SetKI(50.0f);
    game.Tap("KI");
    EXPECT_EQ(player.stateID(), StateID::NormalMoveStateID);
    // The cost is taken on entry, before the projectile appears.
    EXPECT_FLOAT_EQ(player.KI(), 50.0f - blast.kiCost);
    EXPECT_EQ(player.animator->currentAnimation(), AnimationIndex::NORMAL_SKILL_1) << "the first blast is the lead hand";
    // The projectile comes some time into the move, so the pool is counted only once the state
    // says it has been spawned.
    ASSERT_TRUE(game.RunUntil([&] { return player.normalMoveState->isSpawnProjectile; }, 30));
    EXPECT_EQ(scene.effectPool().Counts(blast.projectile.prefab).spawned, 1);
    ASSERT_TRUE(game.RunUntil([&] { return player.stateID() == StateID::IdleStateID; }, 30));
    game.Tap("KI");
    EXPECT_EQ(player.animator->currentAnimation(), AnimationIndex::NORMAL_SKILL_0);
    // The first blast crosses the gap and lands on the standing opponent.
    const int hp = scene.npc().HP();
    // The wait ends at the first loss of HP, so the exact comparison that follows sees a single
    // blast's damage.
    ASSERT_TRUE(game.RunUntil([&] { return scene.npc().HP() < hp; }, 60));
    EXPECT_EQ(scene.npc().HP(), hp - player.GetHitData(HitDataIndexName::NORMAL_MOVE)->dame);
}

TEST(SpecialMoves, BlockedStrongDashStillStrikesAndTheStrikeBreaksTheGuard) {
    TestGame game;
    FightScene::Options o = Close();
    o.npcPosition = {60.0f, 34.0f};
    FightScene scene(o);
    PlayerControl& player = scene.player();
    NpcControl& npc = scene.npc();
    npc.ChangeState(npc.blockState.get());
    // Ten seconds outlast the waits below, so only a broken guard can end the block.
    npc.blockState->SetBlockTime(10.0f);
    const int hp = npc.HP();
    game.Tap("DASK");
    ASSERT_EQ(player.stateID(), StateID::SuperMoveStateID);
    // _isHitOP means that the dash touched the opponent, not that it hurt: it is set here although
    // the guard holds and HP is unchanged.
    ASSERT_TRUE(game.RunUntil([&] { return player.superMoveState->_isHitOP; }, 30));
    EXPECT_EQ(player.animator->currentAnimation(), AnimationIndex::SUPER_ATK);
    EXPECT_EQ(npc.HP(), hp) << "the dash itself is blocked";
    // A second touch restarts the follow-up's clock without restarting its animation.
    game.Frames(3);
    player.SetHitDataIndex(HitDataIndexName::SUPER_ATK_PUSH);
    // The touch is delivered by hand under the push index, the way a second contact during the
    // follow-up would arrive.
    player.hitOpponent(npc.position());
    EXPECT_FLOAT_EQ(player.superMoveState->_runStateTime, 0.0f);
    const int hit = player.GetHitData(HitDataIndexName::SUPER_ATK_1)->dame;
    ASSERT_TRUE(game.RunUntil([&] { return npc.HP() < hp; }, 30));
    // The loss equals the SUPER_ATK_1 record alone, so neither the dash nor the second touch added
    // damage.
    EXPECT_EQ(npc.HP(), hp - hit) << "the follow-up breaks the guard";
    EXPECT_EQ(npc.stateID(), StateID::HitNormalStateID);
}

TEST(SpecialMoves, CounterStanceLungeBlockedTurnsIntoTheStrikeBack) {
    TestGame game;
    FightScene scene(Close());
    PlayerControl& player = scene.player();
    NpcControl& npc = scene.npc();
    npc.ChangeState(npc.blockState.get());
    npc.blockState->SetBlockTime(10.0f);
    game.Tap("PUNCH");
    ASSERT_EQ(player.stateID(), StateID::CounterStateID);
    EXPECT_TRUE(player.canCounterAtk);
    // The stance is entered first and becomes active later; the lunge's animation is checked only
    // after that.
    ASSERT_TRUE(game.RunUntil([&] { return player.counterState->counterActive; }, 30));
    EXPECT_EQ(player.animator->currentAnimation(), AnimationIndex::COUNTER);
    ASSERT_TRUE(game.RunUntil([&] { return player.stateID() == StateID::IdleStateID; }, 60));
    EXPECT_FALSE(player.canCounterAtk);
    // The index has moved on to 1 by the time the state is over, and the counter permission is
    // withdrawn on the way out.
    EXPECT_EQ(player.counterState->spawnProjectileIndex, 1) << "the strike-back fired its projectile";
}

TEST(SpecialMoves, UltimateChargeOpensTheFighterAndTheStruggleHoldsTheState) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    // The state belongs to the player, so this reference stays usable after the fighter has left
    // it.
    PlayerUltimateMoveState& ultimate = *player.ultimateMoveState;
    player.SetKI(100.0f);
    game.Tap("VORTHA");
    ASSERT_EQ(player.currentState, &ultimate);
    EXPECT_FLOAT_EQ(player.KI(), 100.0f - ultimate.stateData.kiCost);
    // The opening is checked one frame after entry and must close again once the beam is out.
    game.Frames(1);
    EXPECT_TRUE(player.canBeDashAtk) << "open to a teleport while charging";
    ASSERT_TRUE(game.RunUntil([&] { return ultimate.isSpawnProjectile; }, 60));
    EXPECT_FALSE(player.canBeDashAtk);
    ASSERT_TRUE(ultimate.superSkill);
    // Out of the beam's path, so only the struggle keeps the state going.
    FightScene::Place(scene.npc(), {player.position().x - 300.0f, 34.0f});

    const SuperSkillReloadParam struggle(false, true, false);
    // Reloading changes the running state in place: it marks the struggle and shows the push
    // button without a new entry or a second payment.
    ultimate.ReloadState(&struggle);
    EXPECT_TRUE(ultimate.hitUltimateMove);
    EXPECT_TRUE(scene.hud().pushBtn->activeSelf());
    // Runs half a second beyond the normal end time, which would finish an ultimate that is not in
    // a struggle.
    game.Seconds(ultimate.stateData.endTime + 0.5f);
    EXPECT_EQ(player.currentState, &ultimate) << "a struggle never ends by time";

    const int hp = player.HP();
    const SuperSkillReloadParam lost(true, true, true);
    // Losing is handled inside this call: the button goes, the lose record's damage is taken and
    // the fighter is thrown, so the checks need no further frame.
    ultimate.ReloadState(&lost);
    EXPECT_FALSE(scene.hud().pushBtn->activeSelf());
    EXPECT_EQ(player.HP(), hp - player.GetHitData(HitDataIndexName::ULTIMATE_MOVE_LOSE)->dame);
    EXPECT_EQ(player.stateID(), StateID::HitHardStateID);
    EXPECT_TRUE(ultimate.auraFxSpawn.empty()) << "the beam and the kept effects went back to the pool";
}
