#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

struct Case {
    const char* name;
    bool fromMove;                     // tilt the stick first so the fighter is moving
    float ki;
    bool opponentOpen;                 // the opponent's canBeDashAtk
    std::vector<std::string> held;     // buttons held through the frame
    std::vector<std::string> pressed;  // buttons that go down in the frame
    float stickX;                      // the stick during the frame
    StateID expected;
};

// One frame of input in the given state; returns the state the fighter is in afterwards.
StateID RunCase(const Case& c) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    if (c.fromMove) {
        game.Axis("Horizontal", -1.0f);
        game.Frames(1);
        EXPECT_EQ(player.stateID(), StateID::MoveStateID) << c.name;
    }
    player.SetKI(c.ki);
    scene.npc().canBeDashAtk = c.opponentOpen;
    game.Axis("Horizontal", c.stickX);
    for (const std::string& b : c.held) game.Press(b);
    for (const std::string& b : c.pressed) game.Press(b);
    game.Frames(1);
    return player.stateID();
}

}  // namespace

// The first row that holds wins, and a refused move keeps the fighter where it is that frame
// (no later row is tried), exactly in the order of the transition table.
TEST(PlayerTransitions, PrioritiesOfIdleAndMove) {
    const std::vector<Case> cases = {
        {"block beats every press", false, 100, true, {"BLOCK"}, {"ATK", "KI", "VORTHA"}, 0, StateID::BlockStateID},
        {"charge beats attack", false, 100, false, {"CHARGE"}, {"ATK"}, 0, StateID::ChargeEnergyStateID},
        {"vortha without KI stays, even with ATK", false, 10, false, {}, {"VORTHA", "ATK"}, 0, StateID::IdleStateID},
        {"vortha with KI", false, 100, false, {}, {"VORTHA"}, 0, StateID::UltimateMoveStateID},
        {"punch beats dask and attack", false, 50, false, {}, {"PUNCH", "DASK", "ATK"}, 0, StateID::CounterStateID},
        {"dask beats attack", false, 50, false, {}, {"DASK", "ATK"}, 0, StateID::SuperMoveStateID},
        {"blast without KI stays, even with ATK", false, 5, false, {}, {"KI", "ATK"}, 0, StateID::IdleStateID},
        {"blast with KI", false, 50, false, {}, {"KI"}, 0, StateID::NormalMoveStateID},
        {"attack", false, 50, false, {}, {"ATK"}, 0, StateID::AtkComboStateID},
        {"teleport with the stick neutral", false, 50, true, {}, {"TELEPORT"}, 0, StateID::DashStateID},
        {"teleport with the stick tilted moves instead", false, 50, true, {}, {"TELEPORT"}, 1, StateID::MoveStateID},
        {"teleport at a closed opponent stays", false, 50, false, {}, {"TELEPORT"}, 0, StateID::IdleStateID},
        {"moving: vortha does nothing", true, 100, false, {}, {"VORTHA"}, -1, StateID::MoveStateID},
        {"moving: punch does nothing", true, 100, false, {}, {"PUNCH"}, -1, StateID::MoveStateID},
        {"moving: dask does nothing", true, 100, false, {}, {"DASK"}, -1, StateID::MoveStateID},
        {"moving: teleport works tilted", true, 50, true, {}, {"TELEPORT"}, -1, StateID::DashStateID},
        {"moving: blast without KI stays, even with ATK", true, 5, false, {}, {"KI", "ATK"}, -1, StateID::MoveStateID},
        {"moving: block", true, 50, false, {"BLOCK"}, {"ATK"}, -1, StateID::BlockStateID},
        {"moving: stick released", true, 50, false, {}, {}, 0, StateID::IdleStateID},
    };
    for (const Case& c : cases) EXPECT_EQ(RunCase(c), c.expected) << c.name;
}

TEST(PlayerTransitions, BlockLastsWhileHeldAndDeadStaysDead) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    game.Press("BLOCK");
    game.Frames(20);
    EXPECT_EQ(player.stateID(), StateID::BlockStateID);
    game.Release("BLOCK");
    game.Frames(1);
    EXPECT_EQ(player.stateID(), StateID::IdleStateID);

    player.SetHP(0);
    EXPECT_TRUE(player.isDead());
    EXPECT_EQ(player.currentState, player.deadState.get());
    EXPECT_EQ(player.stateID(), StateID::NullStateID);
    player.ChangeState(player.idleState.get());
    EXPECT_EQ(player.currentState, player.deadState.get());
}
