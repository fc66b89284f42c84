#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/ai/AIControl.h"
#include "game/combat/PlayerControl.h"
#include "game/combat/states/BasicState.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

// A state that writes down its exits and entries and may ask for another state from either.
class Probe final : public BasicState {
public:
    Probe(std::string name, BaseCharacter& fighter, std::vector<std::string>& journal)
        : BasicState(StateID::IdleStateID), name_(std::move(name)), fighter_(fighter), journal_(journal) {}

    BasicState* onEnter = nullptr;
    BasicState* onExit = nullptr;

    void EnterState() override {
        journal_.push_back("enter " + name_);
        if (onEnter) fighter_.ChangeState(onEnter);
    }
    void ExitState() override {
        journal_.push_back("exit " + name_);
        if (onExit) fighter_.ChangeState(onExit);
    }

private:
    std::string name_;
    BaseCharacter& fighter_;
    std::vector<std::string>& journal_;
};

// A change asked for from a state's exit or entry runs after the change under way, so every
// state entered is exited exactly once and the last one asked for is where the fighter ends.
TEST(StateChange, AChangeAskedForDuringAnotherFollowsIt) {
    struct Case {
        const char* name;
        bool fromExit;  // else from the entry of the state being entered
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {"from the old state's exit", true, {"enter A", "exit A", "enter B", "exit B", "enter C"}},
        {"from the new state's entry", false, {"enter A", "exit A", "enter B", "exit B", "enter C"}},
    };
    for (const Case& c : cases) {
        TestGame game;
        FightScene scene;
        PlayerControl& fighter = scene.player();
        std::vector<std::string> journal;
        Probe a("A", fighter, journal), b("B", fighter, journal), target("C", fighter, journal);
        (c.fromExit ? a.onExit : b.onEnter) = &target;
        fighter.ChangeState(&a);
        fighter.ChangeState(&b);
        EXPECT_EQ(journal, c.journal) << c.name;
        EXPECT_EQ(fighter.currentState, &target) << c.name;
        EXPECT_EQ(game.log().Count(engine::LogLevel::Warning, "was asked for during another"), 1) << c.name;
        fighter.ChangeState(fighter.idleState.get());
    }
}

// Two states that hand over to each other forever are stopped at the frame's cap with one error
// line; the next frame the fighter may change state again.
TEST(StateChange, ChangesThatNeverSettleAreCutOffAtTheFramesCap) {
    TestGame game;
    FightScene scene;
    PlayerControl& fighter = scene.player();
    std::vector<std::string> journal;
    Probe ping("ping", fighter, journal), pong("pong", fighter, journal);
    ping.onEnter = &pong;
    pong.onEnter = &ping;
    game.Frames(1);
    fighter.ChangeState(&ping);
    EXPECT_EQ(static_cast<int>(std::count_if(journal.begin(), journal.end(),
                                             [](const std::string& e) { return e.rfind("enter", 0) == 0; })),
              BaseCharacter::kMaxStateChangesPerFrame);
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, "state changes in frame"), 1);

    ping.onEnter = nullptr;
    pong.onEnter = nullptr;
    fighter.ChangeState(fighter.idleState.get());
    EXPECT_NE(fighter.currentState, fighter.idleState.get()) << "still refused in the same frame";
    game.Frames(1);
    fighter.ChangeState(fighter.idleState.get());
    EXPECT_EQ(fighter.currentState, fighter.idleState.get());
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, "state changes in frame"), 1);
}

// The computer's brain hears of the player's starts as they are entered: a change that waits
// for another is told once it happens, one refused by the frame's cap is never told.
TEST(StateChange, TheOpponentsBrainHearsOnlyOfStatesEntered) {
    TestGame game;
    FightScene::Options options;
    options.npcBrain = true;
    FightScene scene(options);
    PlayerControl& fighter = scene.player();
    AIControl* brain = scene.brain();
    ASSERT_NE(brain, nullptr);
    std::vector<std::string> journal;
    game.Frames(1);

    Probe lead("lead", fighter, journal);
    lead.onEnter = fighter.counterState.get();
    brain->ResetAlertData();
    fighter.ChangeState(&lead);
    EXPECT_EQ(fighter.currentState, fighter.counterState.get());
    EXPECT_TRUE(brain->alertCounter) << "a change that waited is told once entered";

    Probe ping("ping", fighter, journal), pong("pong", fighter, journal);
    ping.onEnter = &pong;
    pong.onEnter = &ping;
    fighter.ChangeState(&ping);
    ping.onEnter = nullptr;
    pong.onEnter = nullptr;
    brain->ResetAlertData();
    fighter.ChangeState(fighter.atkComboState[0].get());
    EXPECT_NE(fighter.currentState, fighter.atkComboState[0].get());
    EXPECT_FALSE(brain->alertAtkCombo) << "a refused change is not a start";

    game.Frames(1);
    brain->ResetAlertData();
    fighter.ChangeState(fighter.atkComboState[0].get());
    EXPECT_EQ(fighter.currentState, fighter.atkComboState[0].get());
    EXPECT_TRUE(brain->alertAtkCombo);
}

}  // namespace
