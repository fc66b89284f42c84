/*
 * Checks that a fighter's damage tally follows the hits it receives, in training, where HP stays
 * untouched, and in a versus fight, where it drops. Both tests build a scene from the same options
 * and land hits through one helper that triggers the attack's animation events directly, without
 * key presses.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/combat/FighterAnimator.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/combat/states/StateID.h"
#include "game/match/TrainingInputs.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

FightScene::Options Training() {
    FightScene::Options o;
    o.mode = GameMode::TRANING;
    o.playerPosition = {-20.0f, 34.0f};
    o.npcPosition = {20.0f, 34.0f};
    return o;
}

// One first combo step from the player, landing on the dummy standing close by.
void Strike(TestGame& game, PlayerControl& player, NpcControl& npc) {
    // Both are put back each time, so a strike lands from the same distance whatever the last hit
    // did to their positions.
    FightScene::Place(npc, {20.0f, 34.0f});
    FightScene::Place(player, {-20.0f, 34.0f});
    // Ends any earlier swing first, so that the Hit event brings the attack box out anew and can
    // touch again.
    player.animator->OnAnimationStartOrComplete();
    player.animator->OnAnimationEvent("Hit", "Atk_Combo_0");
    game.Frames(2);
}

TEST(DamageTally, TrainingCountsWhatHitsWouldTakeAndCombosWhileTheDummyReels) {
    TestGame game;
    FightScene scene(Training());
    PlayerControl& player = scene.player();
    NpcControl& npc = scene.npc();
    const int dame = player.GetHitData(HitDataIndexName::ATK_COMBO_1)->dame;
    const int hp = npc.HP();

    Strike(game, player, npc);
    EXPECT_EQ(npc.HP(), hp) << "training takes no HP";
    EXPECT_EQ(npc.damageTally.lastHit, dame);
    EXPECT_EQ(npc.damageTally.comboHits, 1);
    // The next strike only extends the combo while the dummy reels, so this must hold before going
    // on.
    ASSERT_TRUE(npc.stateID() == StateID::HitNormalStateID || npc.stateID() == StateID::HitHardStateID);

    // Again while it reels: the combo grows.
    Strike(game, player, npc);
    EXPECT_EQ(npc.damageTally.comboHits, 2);
    EXPECT_EQ(npc.damageTally.comboDamage, 2 * dame);

    // Once it has recovered, the next hit starts a new combo; the total keeps counting.
    ASSERT_TRUE(game.RunUntil([&] {
        return npc.stateID() != StateID::HitNormalStateID && npc.stateID() != StateID::HitHardStateID;
    }, 600));
    // Three equal hits so far: with a damage of 50, the combo would fall from 100 back to 50 while
    // the total reached 150.
    Strike(game, player, npc);
    EXPECT_EQ(npc.damageTally.comboHits, 1);
    EXPECT_EQ(npc.damageTally.comboDamage, dame);
    EXPECT_EQ(npc.damageTally.total, 3 * dame);
    EXPECT_EQ(npc.HP(), hp);
    EXPECT_EQ(TrainingInputs::DamageText(npc.damageTally.lastHit, 1, dame, 3 * dame),
              "LAST HIT  " + std::to_string(dame) + "\nCOMBO  1 HIT, " + std::to_string(dame) + "\nTOTAL  " +
                  std::to_string(3 * dame));
}

TEST(DamageTally, AVersusFightCountsTheDamageItTakes) {
    TestGame game;
    FightScene::Options o = Training();
    o.mode = GameMode::VERSUS;
    FightScene scene(o);
    const int hp = scene.npc().HP();
    Strike(game, scene.player(), scene.npc());
    // Compared with the HP really lost rather than the attack's record.
    EXPECT_EQ(scene.npc().damageTally.total, hp - scene.npc().HP());
    // Rules out a missed strike, which would satisfy the line above with 0 on both sides.
    EXPECT_GT(scene.npc().damageTally.total, 0);
}

}  // namespace
