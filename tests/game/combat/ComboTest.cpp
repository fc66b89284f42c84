/*
 * Plays the player's four-step attack chain through button presses and frame stepping, and checks
 * when a press moves it on, what may cut it short and what a landed or missed step does. A tap
 * enters a step, the step's own clock _runStateTime runs towards changeTime, and a press counts
 * once the clock has passed that point. The tests therefore wait on the clock or on the step's hit
 * flag, then read currentState, position or ki. The distance between the fighters, set when the
 * scene is built, decides whether a step can land.
 */
#include <gtest/gtest.h>

#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

// Stands the fighters 40 units apart at the same height, near enough for a combo step to land; the
// default scene is too wide for that.
FightScene::Options Close() {
    FightScene::Options o;
    o.playerPosition = {-20.0f, 34.0f};
    o.npcPosition = {20.0f, 34.0f};
    return o;
}

}  // namespace

TEST(Combo, PressBeforeTheWindowIsLostInsideItChains) {
    TestGame game;
    FightScene scene(Close());
    PlayerControl& player = scene.player();
    PlayerAtkComboState& first = *player.atkComboState[0];
    game.Tap("ATK");
    ASSERT_EQ(player.currentState, &first);
    // Proves that the next tap really falls before the window. Without this check a very short
    // changeTime would let the test pass or fail for the wrong reason.
    ASSERT_LT(first._runStateTime, first.stateData.changeTime);
    game.Tap("ATK");  // too early: the press is gone by the time the window opens
    ASSERT_TRUE(game.RunUntil([&] { return first._runStateTime > first.stateData.changeTime; }, 30));
    // One more frame inside the window gives a remembered press the chance to act, so staying in
    // the first step shows that the early tap was not kept.
    game.Frames(1);
    EXPECT_EQ(player.currentState, &first);
    game.Tap("ATK");
    EXPECT_EQ(player.currentState, player.atkComboState[1].get());
}

TEST(Combo, FourStepsAtMostButTheLastCanBeCancelled) {
    for (const char* cancel : {"", "BLOCK", "CHARGE", "KI"}) {
        TestGame game;
        FightScene scene(Close());
        PlayerControl& player = scene.player();
        // The KI pass ends in a move that has a ki cost, so the fighter starts from a known
        // amount.
        player.SetKI(50.0f);
        for (int step = 0; step < AtkComboStateBase::kComboSteps; ++step) {
            PlayerAtkComboState& state = *player.atkComboState[static_cast<std::size_t>(step)];
            if (step == 0) {
                game.Tap("ATK");
            } else {
                // The wait is on the previous step's clock, because a tap before its changeTime
                // would be lost and the chain would stall. Step 0 has no step before it and starts
                // from a plain tap.
                ASSERT_TRUE(game.RunUntil([&] {
                    const auto& prev = *player.atkComboState[static_cast<std::size_t>(step - 1)];
                    return prev._runStateTime > prev.stateData.changeTime;
                }, 30));
                game.Tap("ATK");
            }
            ASSERT_EQ(player.currentState, &state) << "step " << step;
        }
        PlayerAtkComboState& last = *player.atkComboState[3];
        ASSERT_TRUE(game.RunUntil([&] { return last._runStateTime > last.stateData.changeTime; }, 30));
        const std::string button = cancel;
        if (button.empty()) {
            game.Tap("ATK");
            EXPECT_EQ(player.currentState, &last) << "no fifth step";
            // With no fifth step to enter, the last one must run out by itself and fall back to
            // idle.
            ASSERT_TRUE(game.RunUntil([&] { return player.currentState != &last; }, 30));
            EXPECT_EQ(player.stateID(), StateID::IdleStateID);
        } else if (button == "KI") {
            game.Tap("KI");
            EXPECT_EQ(player.stateID(), StateID::NormalMoveStateID);
        } else {
            // Press leaves the button down and runs no frame by itself, so one is stepped for the
            // state to change. Tap needs no such step.
            game.Press(button);
            game.Frames(1);
            EXPECT_EQ(player.stateID(), button == "BLOCK" ? StateID::BlockStateID : StateID::ChargeEnergyStateID);
        }
    }
}

TEST(Combo, LandedStepStopsItsLungeAndPaysKi) {
    TestGame game;
    FightScene scene(Close());
    PlayerControl& player = scene.player();
    // From 98, one landed hit must give 98 + 5 = 103; a sum cut off at 100 would show here.
    player.SetKI(98.0f);
    game.Tap("ATK");
    PlayerAtkComboState& first = *player.atkComboState[0];
    ASSERT_TRUE(game.RunUntil([&] { return first._isHitOP; }, 30));
    const float x = player.position().x;
    game.Frames(1);
    EXPECT_FLOAT_EQ(player.position().x, x) << "the lunge stops once the hit has landed";
    // Ki is read after the step has ended, so a hit that paid twice would show as 108.
    ASSERT_TRUE(game.RunUntil([&] { return player.currentState != &first; }, 30));
    EXPECT_FLOAT_EQ(player.KI(), 103.0f) << "+5 below the form's cap, with no clamp";

    // At the cap a landed hit pays nothing.
    game.Frames(10);
    player.SetKI(player.currentPowerData().maxKI);
    game.Tap("ATK");
    ASSERT_TRUE(game.RunUntil([&] { return player.currentState != player.atkComboState[0].get(); }, 30));
    EXPECT_FLOAT_EQ(player.KI(), player.currentPowerData().maxKI);
}

TEST(Combo, MissedStepLungesForItsMoveTimeOnly) {
    TestGame game;
    FightScene scene;  // far apart: nothing to hit
    PlayerControl& player = scene.player();
    const float start = player.position().x;
    game.Tap("ATK");
    PlayerAtkComboState& first = *player.atkComboState[0];
    ASSERT_TRUE(game.RunUntil([&] { return first._runStateTime >= first.stateData.moveTime; }, 30));
    // Taken when the clock reaches moveTime. The two frames that follow must add nothing to it,
    // although the step has met no opponent to stop it.
    const float lunged = player.position().x;
    EXPECT_GT(lunged, start);
    game.Frames(2);
    EXPECT_FLOAT_EQ(player.position().x, lunged);
    EXPECT_FALSE(first._isHitOP);
}
