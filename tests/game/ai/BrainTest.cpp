/*
 * Puts a computer fighter into hand-made situations and checks which task its brain picks and
 * which state the fighter ends up in. A test sets distance, KI and the chances in the config row.
 * It then either calls one of the brain's thinking methods directly, which isolates the decision,
 * or runs frames, which brings in reaction delays and alerts that lapse. The results are read from
 * currentTask, isChangingState, the fighter's state and the block time. The table tests share one
 * fighter across their cases, so each loop sets up again whatever an earlier case may have
 * changed.
 */
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ai/support/BrainArena.h"

namespace ai_test {
namespace {

// Turns a task into text so that a failed EXPECT_STREQ prints task names instead of numbers. A new
// task needs its own case here: two tasks that both fall through to "?" would compare as equal.
const char* Name(TaskIndex t) {
    switch (t) {
        case TaskIndex::None: return "None";
        case TaskIndex::WantToAtk: return "WantToAtk";
        case TaskIndex::WantToStrongAtk: return "WantToStrongAtk";
        case TaskIndex::WantToCounter: return "WantToCounter";
        case TaskIndex::WantToUltimateMove: return "WantToUltimateMove";
        case TaskIndex::WantToTransform: return "WantToTransform";
        case TaskIndex::WantToChargeEnergy: return "WantToChargeEnergy";
        case TaskIndex::WantToNormalMove: return "WantToNormalMove";
    }
    return "?";
}

// A delay runs out in the first frame at or past it.
float WholeFrames(float seconds) {
    // Rounds a delay up to the frame in which it runs out. With a step of 0.02, a delay of 0.05
    // gives ceil(2.499) = 3 frames, or 0.06 seconds. The small subtraction keeps an exact multiple
    // from gaining a frame through float error: 0.04 gives ceil(1.999) = 2 frames.
    const float frame = engine::Time::fixedStep();
    return std::ceil(seconds / frame - 1e-3f) * frame;
}

using BrainTest = BrainArena;

TEST_F(BrainTest, AChanceFiresForTheDrawsBelowItInEachHundred) {
    constexpr std::uint64_t kSeed = 99;
    constexpr int kDraws = 300;
    for (int rate : {0, 1, 50, 99, 100}) {
        SCOPED_TRACE(rate);
        // The generator is seeded twice with the same value: once to record the draws, and again
        // so that WillActive meets the same sequence. The comparison holds only while WillActive
        // takes one draw per call from the same range; an extra draw would shift the later ones
        // out of step.
        engine::Random::InitState(kSeed);
        std::vector<int> draws;
        for (int i = 0; i < kDraws; ++i) draws.push_back(engine::Random::Range(0, BrainPolicy::kDrawRange));
        engine::Random::InitState(kSeed);
        int fired = 0;
        for (int i = 0; i < kDraws; ++i) {
            const bool fires = brain->WillActive(rate);
            // The comparison is strict: a remainder of 50 fires at rate 99 but not at rate 50.
            // Remainders run from 0 to 99, so rate 0 can't fire and rate 100 can't miss, which is
            // why those two rates also have exact totals below.
            EXPECT_EQ(fires, draws[static_cast<size_t>(i)] % 100 < rate) << "draw " << i;
            fired += fires ? 1 : 0;
        }
        if (rate == 0) {
            EXPECT_EQ(fired, 0);
        } else if (rate == 100) {
            EXPECT_EQ(fired, kDraws);
        }
    }
}

TEST_F(BrainTest, AFreeIdleFramePicksItsTaskByDistanceKiFormAndChances) {
    struct Case {
        const char* name;
        float distance;
        float ki;
        bool lastForm;
        bool playerLastForm;
        // Applied on top of the quiet row, so a case names just the chances it needs raised.
        std::function<void(ConfigAIRecord&)> chances;
        TaskIndex expected;
    };
    const std::vector<Case> cases = {
        {"far with little KI charges", kFar, 20.0f, false, false, [](ConfigAIRecord&) {}, TaskIndex::WantToChargeEnergy},
        {"far with some KI may charge", kFar, 50.0f, false, false, [](ConfigAIRecord& r) { r.charge_rate = 100; },
         TaskIndex::WantToChargeEnergy},
        {"far may go for the next form", kFar, 50.0f, false, false, [](ConfigAIRecord& r) { r.transorm_rate = 100; },
         TaskIndex::WantToTransform},
        {"the last form has no next form", kFar, 50.0f, true, false, [](ConfigAIRecord& r) { r.transorm_rate = 100; },
         TaskIndex::None},
        {"far fires a blast", kFar, 100.0f, true, false, [](ConfigAIRecord& r) { r.normal_skill_rate = 100; },
         TaskIndex::WantToNormalMove},
        {"far fires the ultimate", kFar, 100.0f, true, false, [](ConfigAIRecord& r) { r.super_skill_rate = 100; },
         TaskIndex::WantToUltimateMove},
        {"far with nothing to do waits", kFar, 100.0f, true, false, [](ConfigAIRecord&) {}, TaskIndex::None},
        {"near without a melee task waits", kNear, 100.0f, true, false,
         [](ConfigAIRecord& r) { r.normal_skill_rate = r.super_skill_rate = 100; }, TaskIndex::None},
        {"melee: combo", kNear, 100.0f, true, false,
         [](ConfigAIRecord& r) { r.melee_rate = r.atk_combo_rate = 100; }, TaskIndex::WantToAtk},
        {"melee: strong attack", kNear, 100.0f, true, false,
         [](ConfigAIRecord& r) {
             // atk_combo_rate stays at its quiet value so that the strong attack's chance decides.
             // With melee_rate alone, as in the next case, the choice falls through to a counter.
             r.melee_rate = 100;
             r.atk_strong_rate = 100;
         },
         TaskIndex::WantToStrongAtk},
        {"melee: the rest counters", kNear, 100.0f, true, false, [](ConfigAIRecord& r) { r.melee_rate = 100; },
         TaskIndex::WantToCounter},
        {"full KI against a player in the last form always transforms", kNear, kMaxKi, false, true,
         [](ConfigAIRecord&) {}, TaskIndex::WantToTransform},
        {"full KI otherwise transforms by chance", kNear, kMaxKi, false, false, [](ConfigAIRecord&) {},
         TaskIndex::None},
    };
    // Taken as a copy before the first case, because the cases write their chances straight into
    // row(). Without the reset from this copy, a rate of 100 would carry over into the following
    // cases.
    const ConfigAIRecord quiet = row();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row() = quiet;
        c.chances(row());
        PlacePlayer(c.distance);
        SetLastForm(c.lastForm);
        SetPlayerLastForm(c.playerLastForm);
        npc->SetKI(c.ki);
        // Cleared so that a task left by the case before can't be mistaken for this case's choice,
        // which matters most where None is expected.
        brain->currentTask = TaskIndex::None;

        // Called directly, with no frame run, so that the choice is tested apart from carrying it
        // out. That is why the state is still expected to be idle afterwards.
        brain->IdleStateThinking();
        EXPECT_STREQ(Name(brain->currentTask), Name(c.expected));
        EXPECT_EQ(npcState(), StateID::IdleStateID) << "choosing a task changes nothing else";
    }
}

TEST_F(BrainTest, IdleCarriesAMeleeTaskOutAfterTheReactionDelayOrWalksUpFirst) {
    brain->currentTask = TaskIndex::WantToAtk;
    PlacePlayer(kFar);
    game.Frames(1);
    EXPECT_EQ(npcState(), StateID::MoveStateID) << "too far: walk up first";

    // The first half ended in the move state, so idle is entered again by hand. The task is not
    // set again: the planned attack has to survive walking up and coming back to idle.
    ChangeNpcState(npc->idleState.get());
    PlacePlayer(kNear);
    game.Frames(1);
    // The change is only scheduled at this point; isChangingState stays true until the delay has
    // run out and the combo state is entered.
    EXPECT_TRUE(brain->isChangingState);
    // The frame that planned the attack is not part of the wait, so the full delay, rounded up to
    // whole frames, is still expected here.
    const float waited = SecondsUntilStateLeaves(npc->idleState.get(), kSecond);
    EXPECT_EQ(npc->currentState, npc->atkComboState[0].get());
    EXPECT_NEAR(waited, WholeFrames(kActionDelay), 1e-4f);
    EXPECT_FALSE(brain->isChangingState);
}

TEST_F(BrainTest, AHitDuringTheReactionDelayCancelsThePlannedAttack) {
    brain->currentTask = TaskIndex::WantToAtk;
    PlacePlayer(kNear);
    game.Frames(2);
    ASSERT_TRUE(brain->isChangingState);

    // The hit lands while the change is still pending. Both the pending change and the task have
    // to go: either one left behind could bring the attack out after the stun.
    npc->OnGetHit(normalHit, npc->transform().position());
    EXPECT_EQ(npcState(), StateID::HitNormalStateID);
    EXPECT_FALSE(brain->isChangingState);
    EXPECT_EQ(brain->currentTask, TaskIndex::None);

    bool attacked = false;
    // Looks at the state after every frame, since a combo could start and be over again by the
    // end, leaving only an idle state to see.
    for (int i = 0; i < 2 * kSecond; ++i) {
        game.Frames(1);
        attacked = attacked || npcState() == StateID::AtkComboStateID;
    }
    EXPECT_FALSE(attacked);
    EXPECT_EQ(npcState(), StateID::IdleStateID) << "back to idle once the stun has passed";
}

TEST_F(BrainTest, InTrainingTheComputerNeverLeavesIdleByItself) {
    npc->trainingMode = true;
    ConfigAIRecord& r = row();
    // Every chance that could start something is made certain, so staying idle has to come from
    // trainingMode and not from a lucky draw. Both distances are tried because near and far lead
    // to different tasks.
    r.melee_rate = r.atk_combo_rate = r.normal_skill_rate = r.super_skill_rate = r.charge_rate = r.transorm_rate = 100;
    for (float distance : {kNear, kFar}) {
        PlacePlayer(distance);
        for (int i = 0; i < kSecond; ++i) {
            game.Frames(1);
            ASSERT_EQ(npcState(), StateID::IdleStateID) << "frame " << i;
        }
    }
    // No task may even be chosen, which is stricter than choosing one and holding it back.
    EXPECT_EQ(brain->currentTask, TaskIndex::None);
}

TEST_F(BrainTest, AnAlertLivesOneFrameAndOnlyMovingOrChargingReadsIt) {
    row().counter_atk_rate = 100;
    PlacePlayer(kMiddle);
    brain->currentTask = TaskIndex::WantToAtk;

    npc->AlertAI(StateID::AtkComboStateID);
    EXPECT_TRUE(brain->alertAtkCombo);
    npc->AlertAI(StateID::MoveStateID);
    // alertAtkCombo is left out of this check because the call before the last one raised it and
    // no frame has passed yet to clear it.
    EXPECT_FALSE(brain->alertNormalMove || brain->alertAtkStrong || brain->alertCounter || brain->alertUltimateMove)
        << "other states raise nothing";
    game.Frames(1);
    EXPECT_FALSE(brain->alertAtkCombo);

    struct Case {
        const char* name;
        std::function<BasicState*()> alertedIn;
        bool blocks;
    };
    // The same alert is raised in two states. The moving fighter reads it and blocks; the
    // attacking one doesn't, and the alert is gone before it gets to move.
    for (const Case& c : {Case{"moving", [&] { return static_cast<BasicState*>(npc->moveState.get()); }, true},
                          Case{"attacking", [&] { return static_cast<BasicState*>(npc->atkComboState[0].get()); },
                               false}}) {
        SCOPED_TRACE(c.name);
        ChangeNpcState(c.alertedIn());
        npc->AlertAI(StateID::AtkComboStateID);
        game.Frames(1);
        // A fighter that didn't block is put into the move state, where an alert still standing
        // would be answered in the next frame. Staying out of the block state shows that the alert
        // lapsed instead of waiting to be read.
        if (npc->currentState != npc->blockState.get()) ChangeNpcState(npc->moveState.get());
        game.Frames(1);
        EXPECT_EQ(npcState() == StateID::BlockStateID, c.blocks);
        // The block time is kept on the block state object, which both cases share, so it is reset
        // before the next one.
        npc->blockState->blockTime = 0.0f;
    }
}

TEST_F(BrainTest, MovingAndChargingAnswerThePlayersStarts) {
    struct Case {
        const char* name;
        std::function<void()> start;  // the player's start, and what makes the answer possible
        std::function<void(ConfigAIRecord&)> chances;
        float distance;
        StateID expectedState;
        TaskIndex expectedTask;
        // Compared for equality after the call. 0 means that no block was asked for, since the
        // loop sets the time to 0 before each case.
        float blockAtLeast;
    };
    const std::vector<Case> cases = {
        {"block a blast", [&] { npc->AlertAI(StateID::NormalMoveStateID); },
         [](ConfigAIRecord& r) { r.defend_rate = 100; }, kFar, StateID::BlockStateID, TaskIndex::WantToAtk,
         BrainPolicy::kBlockVsBlastTime},
        {"teleport away from an ultimate",
         [&] {
             // The teleport needs this flag as well as the chance: the next case has the same
             // chances without the flag and has to block.
             player->canBeDashAtk = true;
             npc->AlertUltimateMove();
         },
         [](ConfigAIRecord& r) { r.dash_counter_rate = r.defend_rate = 100; }, kFar, StateID::DashStateID,
         TaskIndex::WantToAtk, 0.0f},
        {"block an ultimate that cannot be teleported at", [&] { npc->AlertUltimateMove(); },
         [](ConfigAIRecord& r) { r.dash_counter_rate = r.defend_rate = 100; }, kFar, StateID::BlockStateID,
         TaskIndex::WantToAtk, BrainPolicy::kBlockVsUltimateTime},
        {"answer a beam with a beam", [&] { npc->AlertUltimateMove(); },
         [](ConfigAIRecord& r) { r.super_skill_rate = 100; }, kFar, StateID::IdleStateID,
         TaskIndex::WantToUltimateMove, 0.0f},
        {"block a combo start close by", [&] { npc->AlertAI(StateID::AtkComboStateID); },
         [](ConfigAIRecord& r) { r.counter_atk_rate = 100; }, kMiddle, StateID::BlockStateID, TaskIndex::WantToAtk,
         BrainPolicy::kBlockVsComboTime},
        {"a combo start far away is no threat", [&] { npc->AlertAI(StateID::AtkComboStateID); },
         [](ConfigAIRecord& r) { r.counter_atk_rate = 100; }, kFar, StateID::MoveStateID, TaskIndex::WantToAtk, 0.0f},
        {"meet a strong attack with a combo", [&] { npc->AlertAI(StateID::SuperMoveStateID); },
         [](ConfigAIRecord& r) { r.counter_strong_atk_rate = 100; }, kMiddle, StateID::IdleStateID,
         TaskIndex::WantToAtk, 0.0f},
        {"meet a counter with a strong attack", [&] { npc->AlertAI(StateID::CounterStateID); },
         [](ConfigAIRecord& r) { r.counter_counter_rate = 100; }, kMiddle, StateID::IdleStateID,
         TaskIndex::WantToStrongAtk, 0.0f},
    };
    const ConfigAIRecord quiet = row();
    for (bool charging : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(charging ? "charging: " : "moving: ") + c.name);
            row() = quiet;
            c.chances(row());
            PlacePlayer(c.distance);
            player->canBeDashAtk = false;
            // Short of full, in keeping with the false passed to ChargeEnergyStateThinking below,
            // yet enough for the teleport and the ultimate that some cases expect.
            npc->SetKI(kMaxKi * 0.75f);
            npc->blockState->blockTime = 0.0f;
            // Alerts normally lapse with a frame, but this test runs none, so they are cleared by
            // hand between cases.
            brain->ResetAlertData();
            ChangeNpcState(charging ? static_cast<BasicState*>(npc->chargeEnergyState.get()) : npc->moveState.get());
            brain->currentTask = TaskIndex::WantToAtk;
            // Has to come after the resets above, which would otherwise wipe out the alert or the
            // canBeDashAtk flag that it sets.
            c.start();

            if (charging) {
                brain->ChargeEnergyStateThinking(false);
            } else {
                brain->MoveStateThinking();
            }
            // In the table the move state stands for "no answer, carry on". For a charging fighter
            // that means staying in the charge state, so the far-away combo case expects
            // ChargeEnergyStateID there.
            const StateID expected =
                charging && c.expectedState == StateID::MoveStateID ? StateID::ChargeEnergyStateID : c.expectedState;
            EXPECT_EQ(npcState(), expected);
            EXPECT_STREQ(Name(brain->currentTask), Name(c.expectedTask));
            EXPECT_FLOAT_EQ(npc->blockState->blockTime, c.blockAtLeast);
        }
    }
}

TEST_F(BrainTest, ComboStepsChainAtOnceOrAfterTheirDelaysOrStop) {
    struct Case {
        const char* name;
        // Index into atkComboState; 3 is the last step.
        int step;
        bool hit;
        bool blocked;
        std::function<void(ConfigAIRecord&)> chances;
        int nextStep;     // -1: no further step
        bool toDash;
        float delay;      // seconds before the change; 0: at once
        TaskIndex task;
    };
    const std::vector<Case> cases = {
        {"a hit chains at once", 0, true, false, [](ConfigAIRecord&) {}, 1, false, 0.0f, TaskIndex::WantToAtk},
        {"a blocked step may turn into a strong attack", 1, false, true,
         [](ConfigAIRecord& r) { r.counter_block_rate = 100; }, -1, false, 0.0f, TaskIndex::WantToStrongAtk},
        {"a blocked step goes on shortly", 1, false, true, [](ConfigAIRecord&) {}, 2, false,
         BrainPolicy::kNextStepAfterBlockedDelay, TaskIndex::WantToAtk},
        {"a missed step may end the combo", 2, false, false, [](ConfigAIRecord& r) { r.stop_atk_rate = 100; }, -1,
         false, 0.0f, TaskIndex::None},
        {"a missed step goes on a little later", 2, false, false, [](ConfigAIRecord&) {}, 3, false,
         BrainPolicy::kNextStepAfterMissDelay, TaskIndex::WantToAtk},
        {"a landed last step may teleport after it", 3, true, false,
         [](ConfigAIRecord& r) { r.dash_atk_combo_rate = 100; }, -1, true, BrainPolicy::kDashAfterLastStepDelay,
         TaskIndex::WantToAtk},
        {"otherwise the last step just runs out", 3, false, false,
         [](ConfigAIRecord& r) { r.dash_atk_combo_rate = 100; }, -1, false, 0.0f, TaskIndex::None},
    };
    const ConfigAIRecord quiet = row();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row() = quiet;
        c.chances(row());
        PlacePlayer(kNear);
        // Set for every case, so that the two last-step cases differ only in whether the step hit:
        // the same chance teleports after a hit and does nothing after a miss.
        player->canBeDashAtk = true;
        npc->SetKI(kMaxKi * 0.75f);
        BasicState* step = npc->atkComboState[static_cast<size_t>(c.step)].get();
        ChangeNpcState(step);
        brain->currentTask = TaskIndex::WantToAtk;

        brain->AtkComboThinking(c.step, c.hit, c.blocked);
        EXPECT_STREQ(Name(brain->currentTask), Name(c.task));
        // A change without delay has already happened when the call returns, so nothing may be
        // pending. A delayed one leaves the fighter in its step until the wait is over.
        EXPECT_EQ(brain->isChangingState, c.delay > 0.0f);
        if (c.delay > 0.0f) {
            EXPECT_EQ(npc->currentState, step);
            EXPECT_NEAR(SecondsUntilStateLeaves(step, kSecond), WholeFrames(c.delay), 1e-4f);
        }
        // A step of -1 without a dash has two endings. The last step stays in its own state with
        // no task, while a combo broken off earlier, by a strong attack after step 1 or by
        // stopping after step 2, goes back to idle.
        if (c.nextStep >= 0) {
            EXPECT_EQ(npc->currentState, npc->atkComboState[static_cast<size_t>(c.nextStep)].get());
        } else if (c.toDash) {
            EXPECT_EQ(npcState(), StateID::DashStateID);
        } else if (c.task == TaskIndex::None && c.step == 3) {
            EXPECT_EQ(npc->currentState, step) << "the last step ends by its own timer";
        } else {
            EXPECT_EQ(npcState(), StateID::IdleStateID);
        }
        ChangeNpcState(npc->idleState.get());
        brain->ForceStopTask();
    }
}

TEST_F(BrainTest, FinishedMovesLeadOnOrHandBackToIdle) {
    struct Case {
        const char* name;
        // Enters the state that is ending and then calls its thinking method. It runs after the
        // loop's setup, so it may override the KI or the chances.
        std::function<void()> finish;
        StateID expectedState;
        TaskIndex expectedTask;
    };
    const std::vector<Case> cases = {
        {"a teleport attack may fire the ultimate",
         [&] {
             row().super_skill_rate = 100;
             ChangeNpcState(npc->dashState.get());
             brain->DashAtkThinging();
         },
         StateID::IdleStateID, TaskIndex::WantToUltimateMove},
        {"a teleport attack teleports again while it can",
         [&] {
             ChangeNpcState(npc->dashState.get());
             // Set after the dash state is entered, so that the sum below counts only the teleport
             // started by DashAtkThinging. The fighter begins and ends in the dash state, so the
             // KI spent is what proves a second teleport.
             npc->SetKI(kMaxKi * 0.75f);
             brain->DashAtkThinging();
             EXPECT_FLOAT_EQ(npc->KI(), kMaxKi * 0.75f - kDashKiCost) << "paid again";
         },
         StateID::DashStateID, TaskIndex::None},
        {"a landed strong attack may teleport after it",
         [&] {
             row().dash_atk_strong_rate = 100;
             ChangeNpcState(npc->superMoveState.get());
             brain->StrongAtkThinging();
         },
         StateID::DashStateID, TaskIndex::WantToStrongAtk},
        {"a counter close by goes on with a combo",
         [&] {
             ChangeNpcState(npc->counterState.get());
             brain->CounterThinging();
         },
         StateID::IdleStateID, TaskIndex::WantToAtk},
        {"a blast without KI for another hands back",
         [&] {
             // Half the price of a blast, so another one can't be paid for.
             npc->SetKI(kBlastKiCost * 0.5f);
             ChangeNpcState(npc->normalMoveState.get());
             brain->NormalMoveThinging();
         },
         StateID::IdleStateID, TaskIndex::None},
        {"a full charge hands back",
         [&] {
             ChangeNpcState(npc->chargeEnergyState.get());
             brain->ChargeEnergyStateThinking(true);
         },
         StateID::IdleStateID, TaskIndex::None},
        {"a blocked hit close by may be answered",
         [&] {
             // Three chances are raised: one to answer the blocked hit at all, and two to make
             // that answer a combo.
             row().block_counter_rate = row().melee_rate = row().atk_combo_rate = 100;
             ChangeNpcState(npc->blockState.get());
             brain->BlockStateThinking();
         },
         StateID::IdleStateID, TaskIndex::WantToAtk},
    };
    const ConfigAIRecord quiet = row();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row() = quiet;
        PlacePlayer(kNear);
        player->canBeDashAtk = true;
        npc->SetKI(kMaxKi * 0.75f);
        // Differs from the expected task in all but the strong attack case, so a task that should
        // have been replaced or cleared shows up. In that one case the task is expected to survive
        // the teleport.
        brain->currentTask = TaskIndex::WantToStrongAtk;
        c.finish();
        EXPECT_EQ(npcState(), c.expectedState);
        EXPECT_STREQ(Name(brain->currentTask), Name(c.expectedTask));
        ChangeNpcState(npc->idleState.get());
    }
}

TEST_F(BrainTest, AnUnknownAiRowIsReportedAndTheComputerStandsStill) {
    constexpr int kMissingRow = 4242;
    brain->UseAiRow(kMissingRow);
    EXPECT_FALSE(brain->aiParam.has_value());
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, "DataTable/ConfigAI has no row with id 4242"), 1);

    PlacePlayer(kNear);
    // The brain goes on running with aiParam empty, close to the player, and has to choose nothing
    // instead of reading a row that isn't there.
    game.Frames(kSecond);
    EXPECT_EQ(npcState(), StateID::IdleStateID);
    EXPECT_EQ(brain->currentTask, TaskIndex::None);
}

TEST_F(BrainTest, ABlockedHitDuringAComboAlertExtendsTheBlock) {
    npc->blockState->blockTime = 0.1f;
    ChangeNpcState(npc->blockState.get());
    npc->AlertAI(StateID::AtkComboStateID);
    brain->BlockStateThinking();
    EXPECT_FLOAT_EQ(npc->blockState->blockTime, BrainPolicy::kBlockExtensionTime);

    // No frame has run since the alert was raised. The longer of the two times is kept: 0.1 was
    // raised to the extension above, while 2.0 has to stay as it is.
    npc->blockState->blockTime = 2.0f;
    brain->BlockStateThinking();
    EXPECT_FLOAT_EQ(npc->blockState->blockTime, 2.0f) << "a block is only ever raised";
}

// A strike-back that waits for its reaction delay comes when it was due: a further hit on the
// guard holds the guard on, it neither starts the wait over nor takes a new decision.
TEST_F(BrainTest, AFurtherHitOnTheGuardLeavesAWaitingStrikeBackAsItWas) {
    row().block_counter_rate = 100;
    row().atk_combo_rate = 100;
    PlacePlayer(kNear);
    // Long enough to outlast the reaction delay. A guard that ran out first would leave the block
    // state by itself and spoil the measured wait.
    npc->blockState->blockTime = 2.0f;
    ChangeNpcState(npc->blockState.get());
    brain->ExecuteState(npc->counterState.get(), kActionDelay);
    game.Frames(3);
    brain->BlockStateThinking();
    EXPECT_EQ(npcState(), StateID::BlockStateID) << "no new decision while the strike-back waits";
    EXPECT_TRUE(brain->isChangingState);
    // Measures what is left after the three frames already run. If the rounded delay were 10
    // frames, 7 would remain, while a wait started over would show 10.
    const float waited = SecondsUntilStateLeaves(npc->blockState.get(), kSecond);
    EXPECT_EQ(npc->currentState, npc->counterState.get());
    EXPECT_NEAR(waited, WholeFrames(kActionDelay) - 3 * engine::Time::fixedStep(), 1e-4f) << "the wait was not started over";
}

}  // namespace
}  // namespace ai_test
