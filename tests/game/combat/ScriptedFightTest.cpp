/*
 * Plays one complete exchange through the input layer: walk, stop, then four timed attack taps.
 * The damage expected is summed from the attacker's own hit records beforehand and compared with
 * the HP the opponent lost.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

// A missing record is reported as a failure but skipped, so the sum never dereferences null.
int ComboDamage(const BaseCharacter& attacker) {
    int total = 0;
    for (HitDataIndexName index : {HitDataIndexName::ATK_COMBO_1, HitDataIndexName::ATK_COMBO_2,
                                   HitDataIndexName::ATK_COMBO_3, HitDataIndexName::ATK_COMBO_4}) {
        const HitData* hit = attacker.GetHitData(index);
        EXPECT_NE(hit, nullptr);
        if (hit) total += hit->dame;
    }
    return total;
}

// Horizontal distance only; height is ignored.
float Distance(const BaseCharacter& a, const BaseCharacter& b) { return std::fabs(a.position().x - b.position().x); }

}  // namespace

// The player walks up to the standing opponent and lands the whole four-step combo: the
// opponent loses exactly the four hit records' damage and is thrown by the last one.
TEST(ScriptedFight, WalkUpAndLandFourStepCombo) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    NpcControl& npc = scene.npc();
    const int startHP = npc.HP();
    const int expected = ComboDamage(player);

    game.Axis("Horizontal", 1.0f);
    ASSERT_TRUE(game.RunUntil([&] { return Distance(player, npc) < 40.0f; }, 120));
    EXPECT_EQ(player.stateID(), StateID::MoveStateID);
    // The stick is released and a frame run, so the combo starts from idle rather than from
    // walking.
    game.Axis("Horizontal", 0.0f);
    game.Frames(1);
    ASSERT_EQ(player.stateID(), StateID::IdleStateID);

    for (int step = 0; step < AtkComboStateBase::kComboSteps; ++step) {
        game.Tap("ATK");
        PlayerAtkComboState* state = player.atkComboState[static_cast<std::size_t>(step)].get();
        ASSERT_EQ(player.currentState, state) << "step " << step;
        // The next tap counts as the following step only once the change time has passed, so each
        // round ends by waiting for it. The hit must have landed by then.
        ASSERT_TRUE(game.RunUntil([&] { return state->_runStateTime > state->stateData.changeTime; }, 30));
        EXPECT_TRUE(state->_isHitOP) << "step " << step << " should have landed before its window";
    }
    // No tap follows the fourth step, so the combo runs out into idle.
    ASSERT_TRUE(game.RunUntil([&] { return player.stateID() == StateID::IdleStateID; }, 60));
    EXPECT_EQ(npc.HP(), startHP - expected);
    EXPECT_EQ(npc.stateID(), StateID::HitHardStateID);
}
