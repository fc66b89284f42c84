/*
 * Follows single hits from attacker to victim and checks what each side loses and which state it
 * ends in. The first test goes the whole way from a button tap through the hit box. The others
 * enter further along, either with a record passed to the victim's OnGetHit or through the
 * attacker's hitOpponent, which uses the index last set with SetHitDataIndex. The victim's state,
 * the hit's class, the game mode and the power booster then decide the damage. HP is read before
 * the hit, so most checks do not depend on the fighters' real numbers.
 */
#include <gtest/gtest.h>

#include "engine/pool/SpawnPool.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/content/fighters/FighterFxPrefabs.h"
#include "game/data/HitType.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

// Places the fighters 40 units apart, close enough for the tapped combo step to touch the blocking
// opponent.
FightScene::Options Close() {
    FightScene::Options o;
    o.playerPosition = {-20.0f, 34.0f};
    o.npcPosition = {20.0f, 34.0f};
    return o;
}

// A copy of one of the attacker's records with another reaction class.
HitData Variant(const BaseCharacter& owner, HitDataIndexName index, HitType type, bool canCounter) {
    // Works on a copy, so the fighter's own record keeps its class for later hits. The index must
    // be one the owner has a record for, since the result is dereferenced.
    HitData hit = *owner.GetHitData(index);
    hit.hitType = type;
    hit.canCounter = canCounter;
    return hit;
}

}  // namespace

// Through the whole chain: the attacker's hit box reaches a blocking victim.
TEST(HitExchange, BlockedComboHitCostsNothingAndSparks) {
    TestGame game;
    FightScene scene(Close());
    PlayerControl& player = scene.player();
    NpcControl& npc = scene.npc();
    npc.ChangeState(npc.blockState.get());
    // Long enough that the guard cannot run out before the step reaches it.
    npc.blockState->SetBlockTime(10.0f);
    const int hp = npc.HP();
    // The pool's spawned figure is a running total, so the test compares it with the value from
    // before the hit.
    const int sparksBefore = scene.effectPool().Counts(content::FighterFxPrefabs::kBlockSpark).spawned;
    game.Tap("ATK");
    PlayerAtkComboState& step = *player.atkComboState[0];
    // A step keeps separate flags for a blocked and a landed hit; a block must set this one and
    // leave _isHitOP clear.
    ASSERT_TRUE(game.RunUntil([&] { return step._isHitBlock; }, 30));
    EXPECT_FALSE(step._isHitOP);
    EXPECT_EQ(npc.HP(), hp);
    EXPECT_EQ(npc.stateID(), StateID::BlockStateID);
    EXPECT_EQ(scene.effectPool().Counts(content::FighterFxPrefabs::kBlockSpark).spawned, sparksBefore + 1);
}

TEST(HitExchange, GuardCounterAndBrokenHits) {
    struct Case {
        const char* name;
        StateID defenderState;
        HitType type;
        bool canCounter;
        bool defenderHurt;
        bool attackerHurt;
        StateID defenderAfter;
    };
    // The rules behind the rows: a guard stops normal and hard hits, and canCounter plays no part
    // in it. A counter stops only hits marked canCounter, hard ones included. Broken beats both,
    // even with canCounter set. For a hit that gets through, the class picks the reaction: hard
    // leads to HitHardStateID, normal and broken to HitNormalStateID.
    const Case cases[] = {
        {"normal hit on a block", StateID::BlockStateID, HitType::Normal, true, false, false, StateID::BlockStateID},
        {"hard hit on a block", StateID::BlockStateID, HitType::Hard, false, false, false, StateID::BlockStateID},
        {"broken hit on a block", StateID::BlockStateID, HitType::Broken, true, true, false, StateID::HitNormalStateID},
        {"counterable hit on a counter", StateID::CounterStateID, HitType::Normal, true, false, true, StateID::CounterStateID},
        {"counterable hard hit on a counter", StateID::CounterStateID, HitType::Hard, true, false, true, StateID::CounterStateID},
        {"uncounterable hit on a counter", StateID::CounterStateID, HitType::Normal, false, true, false, StateID::HitNormalStateID},
        {"broken hit on a counter", StateID::CounterStateID, HitType::Broken, true, true, false, StateID::HitNormalStateID},
        {"hard hit in the open", StateID::IdleStateID, HitType::Hard, false, true, false, StateID::HitHardStateID},
    };
    for (const Case& c : cases) {
        // A new scene for each row, so HP and states left by one exchange cannot reach the next.
        TestGame game;
        FightScene scene(Close());
        PlayerControl& player = scene.player();
        NpcControl& npc = scene.npc();
        if (c.defenderState == StateID::BlockStateID) {
            npc.ChangeState(npc.blockState.get());
            npc.blockState->SetBlockTime(5.0f);
        } else if (c.defenderState == StateID::CounterStateID) {
            npc.ChangeState(npc.counterState.get());
        }
        const int npcHP = npc.HP();
        const int playerHP = player.HP();
        const HitData hit = Variant(player, HitDataIndexName::ATK_COMBO_2, c.type, c.canCounter);
        npc.OnGetHit(hit, npc.position());
        EXPECT_EQ(npc.HP(), c.defenderHurt ? npcHP - hit.dame : npcHP) << c.name;
        // A counter's damage comes from the defender's own COUNTER record, not from the hit that
        // was thrown.
        const int counterDame = npc.GetHitData(HitDataIndexName::COUNTER)->dame;
        EXPECT_EQ(player.HP(), c.attackerHurt ? playerHP - counterDame : playerHP) << c.name;
        EXPECT_EQ(npc.stateID(), c.defenderAfter) << c.name;
        // Picks the rows in which the counter worked; in the others the defender has already left
        // that state.
        if (c.defenderState == StateID::CounterStateID && !c.defenderHurt) {
            EXPECT_TRUE(npc.counterState->counterActive) << c.name;
            EXPECT_EQ(player.stateID(), StateID::HitHardStateID) << c.name << ": the counter throws the attacker";
        }
    }
}

TEST(HitExchange, TrainingKeepsEveryHp) {
    TestGame game;
    FightScene::Options o = Close();
    o.mode = GameMode::TRANING;
    FightScene scene(o);
    NpcControl& npc = scene.npc();
    PlayerControl& player = scene.player();
    EXPECT_TRUE(npc.isTraining());
    const int hp = npc.HP();
    // Hits both ways with each class, since a broken hit gets through a guard and might be
    // expected to get through this rule too.
    for (HitType type : {HitType::Normal, HitType::Hard, HitType::Broken}) {
        npc.OnGetHit(Variant(player, HitDataIndexName::ATK_COMBO_4, type, false), npc.position());
        player.OnGetHit(Variant(npc, HitDataIndexName::ATK_COMBO_4, type, false), player.position());
    }
    EXPECT_EQ(npc.HP(), hp);
    EXPECT_EQ(player.HP(), player.maxHP);
}

TEST(HitExchange, PowerBoosterRoundsToTheNearestEvenHalf) {
    struct Case {
        int dame;
        int boosted;
    };
    // The pairs follow a factor of 1.3 with exact halves going to the even number: 5 gives 6.5 and
    // so 6, 15 gives 19.5 and so 20, 25 gives 32.5 and so 32. Rounding halves up would turn 5 into
    // 7.
    for (const Case c : {Case{10, 13}, Case{3, 4}, Case{5, 6}, Case{15, 20}, Case{0, 0}, Case{1, 1}, Case{25, 32}}) {
        EXPECT_EQ(NpcControl::DamageTaken(c.dame, true), c.boosted) << c.dame;
        EXPECT_EQ(NpcControl::DamageTaken(c.dame, false), c.dame) << c.dame;
    }
    TestGame game;
    // Set before the scene is built, so the booster is already on when the fighters are created.
    engine::PlayerPrefs::SetInt("UPPOWER", 1);
    FightScene scene;
    NpcControl& npc = scene.npc();
    HitData hit = *scene.player().GetHitData(HitDataIndexName::ATK_COMBO_1);
    // Five is a value where the rounding shows: 6 points are lost, not 7.
    hit.dame = 5;
    const int hp = npc.HP();
    npc.OnGetHit(hit, npc.position());
    EXPECT_EQ(npc.HP(), hp - 6);
    // The player's own fighter takes hits at face value.
    const int playerHP = scene.player().HP();
    scene.player().OnGetHit(hit, scene.player().position());
    EXPECT_EQ(scene.player().HP(), playerHP - 5);
}

TEST(HitExchange, SuperDashIgnoredAgainstACombo) {
    TestGame game;
    FightScene scene(Close());
    PlayerControl& player = scene.player();
    NpcControl& npc = scene.npc();
    player.ChangeState(player.superMoveState.get());
    npc.ChangeState(npc.atkComboState[0].get());
    // Chosen by hand, as no animation event runs here to select the dash's record.
    player.SetHitDataIndex(HitDataIndexName::SUPER_ATK_PUSH);
    const int hp = npc.HP();
    player.hitOpponent(npc.position());
    EXPECT_EQ(npc.HP(), hp);
    EXPECT_FALSE(player.superMoveState->_isHitOP);

    // Only the victim's state changes between the two calls, so the combo is what made the first
    // one miss.
    npc.ChangeState(npc.idleState.get());
    player.hitOpponent(npc.position());
    EXPECT_EQ(npc.HP(), hp - player.GetHitData(HitDataIndexName::SUPER_ATK_PUSH)->dame);
    EXPECT_TRUE(player.superMoveState->_isHitOP) << "the dash's touch starts the follow-up strike";
}

TEST(HitExchange, HitWithoutARecordIsDroppedAndTold) {
    TestGame game;
    FightScene scene(Close());
    PlayerControl& player = scene.player();
    NpcControl& npc = scene.npc();
    // An index with no record: the hit must cost nothing and leave one error that names the index,
    // rather than pass in silence.
    player.SetHitDataIndex(HitDataIndexName::SUPER_ATK_2);
    const int hp = npc.HP();
    player.hitOpponent(npc.position());
    EXPECT_EQ(npc.HP(), hp);
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, "SUPER_ATK_2"), 1);
}
