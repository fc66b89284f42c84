/*
 * Tests BrainPolicy as a plain function: a fight snapshot, a row of chances and a source of draws
 * go in, and one intent comes out. Row() and At() supply a neutral baseline, and each case changes
 * just the fields it is about. ScriptedDice replaces chance with a fixed list, so a case pins how
 * many draws a decision takes as well as its result. Most cases run through Decided, which
 * compares the common fields and returns the intent for further checks of delay or guard time.
 */
#include "game/ai/BrainPolicy.h"

#include <deque>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Draws handed out in order; a decision that draws more than it was given fails the test.
class ScriptedDice final : public BrainDice {
public:
    // The queue is owned by the dice and used up from the front, so a new decision with its own
    // draws needs a new ScriptedDice.
    explicit ScriptedDice(std::deque<int> draws) : draws_(std::move(draws)) {}
    int Draw() override {
        if (draws_.empty()) {
            ADD_FAILURE() << "the policy drew more often than the case expects";
            // Zero lets the decision run to its end after the failure has been recorded, since
            // front() on an empty queue would be undefined.
            return 0;
        }
        const int draw = draws_.front();
        draws_.pop_front();
        return draw;
    }
    // Catches the opposite mistake of Draw(): a decision that took fewer draws than the case
    // lists.
    bool Spent() const { return draws_.empty(); }

private:
    std::deque<int> draws_;
};

// Baseline chances for all tests. With most rates at 50, a draw of 49 fires and 50 misses, so
// cases can sit right on the edge. The ranges are kept apart, melee 100, strong attack 150 and
// defend 200, so that one distance can be inside one and outside another. Rates not set here keep
// the record's own defaults.
ConfigAIRecord Row() {
    ConfigAIRecord row;
    row.melee_range = 100.0f;
    row.defend_move_range = 200.0f;
    row.strong_atk_range = 150.0f;
    row.defend_rate = 50;
    row.counter_atk_rate = 50;
    row.counter_block_rate = 50;
    row.block_counter_rate = 50;
    row.melee_rate = 50;
    // The split between attack kinds uses rates different from 50, so a wrong rate shows up in the
    // result.
    row.atk_combo_rate = 40;
    row.atk_strong_rate = 30;
    row.stop_atk_rate = 50;
    row.dash_counter_rate = 50;
    row.dash_atk_combo_rate = 50;
    row.dash_atk_counter_rate = 50;
    row.normal_skill_rate = 50;
    row.super_skill_rate = 50;
    row.charge_rate = 50;
    row.transorm_rate = 50;
    // Cases that wait for the reaction delay expect exactly this value back.
    row.action_delay = 0.25f;
    return row;
}

// A snapshot with nothing going on: no alerts, plenty of ki and all moves available. A case that
// sets one alert or clears one ability therefore differs from it in that point alone.
FightSnapshot At(BrainPoint point, TaskIndex task, float distance) {
    FightSnapshot f;
    f.point = point;
    f.task = task;
    f.distance = distance;
    f.ki = 150.0f;
    f.canNormalMove = true;
    f.canUltimateMove = true;
    f.canDash = true;
    // Combo cases compare against this: comboIndex 3 is the last step, 1 is one in the middle.
    f.lastComboStep = 3;
    return f;
}

// One decision of a case, checked for the task, the action and whether it waits; every draw
// the case gives must be used.
BrainIntent Decided(const char* name, const FightSnapshot& fight, const ConfigAIRecord& row, std::deque<int> draws,
                    TaskIndex task, BrainAction action, bool delayed) {
    // Draws arrive by value and are moved in, so the table of cases keeps its own copy.
    ScriptedDice dice(std::move(draws));
    const BrainIntent intent = BrainPolicy::Decide(fight, row, dice);
    EXPECT_EQ(intent.task, task) << name;
    EXPECT_EQ(intent.action, action) << name;
    EXPECT_EQ(intent.delayed, delayed) << name;
    // Together with the failure in Draw(), this makes the length of the list exact: an empty list
    // states that the decision must not draw at all.
    EXPECT_TRUE(dice.Spent()) << name << ": a draw was left unused";
    return intent;
}

// Each hand-off point turns a snapshot and the row's chances into one intent; a draw below the
// rate (read per hundred) fires, 10000 draws wrap at a hundred.
TEST(BrainPolicy, EachHandOffPointGivesTheRowsIntent) {
    struct Case {
        const char* name;
        FightSnapshot fight;
        std::deque<int> draws;
        TaskIndex task;
        BrainAction action;
        bool delayed;
        float delay;
    };
    // Far outside all ranges and with ki of 10, so charging is chosen before any chance is
    // weighed.
    FightSnapshot poor = At(BrainPoint::Idle, TaskIndex::None, 300.0f);
    poor.ki = 10.0f;
    // Close enough for melee, which shows that the transform is considered ahead of an attack.
    FightSnapshot full = At(BrainPoint::Idle, TaskIndex::None, 50.0f);
    full.kiFull = true;
    full.opponentMaxPowerLevel = true;
    FightSnapshot blast = At(BrainPoint::Move, TaskIndex::WantToAtk, 300.0f);
    blast.alerts.normalMove = true;
    FightSnapshot beam = At(BrainPoint::Charge, TaskIndex::WantToChargeEnergy, 300.0f);
    beam.alerts.ultimateMove = true;
    // Step 1 of 3 was blocked, so the chain could still go on; the two cases below differ only in
    // their draw.
    FightSnapshot guarded = At(BrainPoint::ComboStep, TaskIndex::WantToAtk, 50.0f);
    guarded.comboIndex = 1;
    guarded.isHitGuard = true;
    // The last step connected, which leaves no further step to chain and opens the teleport
    // follow-up.
    FightSnapshot landedLast = At(BrainPoint::ComboStep, TaskIndex::WantToAtk, 50.0f);
    landedLast.comboIndex = 3;
    landedLast.isHitOp = true;
    FightSnapshot charged = At(BrainPoint::Charge, TaskIndex::WantToChargeEnergy, 50.0f);
    charged.chargeFull = true;
    // The task is already chosen but cannot be carried out. The expected intent keeps the task and
    // only changes the action to charging.
    FightSnapshot noKi = At(BrainPoint::Idle, TaskIndex::WantToUltimateMove, 300.0f);
    noKi.canUltimateMove = false;
    // Melee is drawn as 10049, which wraps to 49 and fires at 50; the following 39 is below the
    // combo rate of 40. A draw of 50 at the same spot misses. Reach is strict: distance 99
    // strikes, 100 still approaches. The transform case draws 99, above all rates in the row, and
    // still expects the transform.
    const Case cases[] = {
        {"far and low on KI: charge, nothing drawn", poor, {}, TaskIndex::WantToChargeEnergy, BrainAction::None, false, 0},
        {"full gauge against a last form: transform", full, {99}, TaskIndex::WantToTransform, BrainAction::None, false, 0},
        {"melee chance, then the split picks a combo", At(BrainPoint::Idle, TaskIndex::None, 50.0f), {10049, 39},
         TaskIndex::WantToAtk, BrainAction::None, false, 0},
        {"close without melee: wait", At(BrainPoint::Idle, TaskIndex::None, 50.0f), {50}, TaskIndex::None,
         BrainAction::None, false, 0},
        {"a combo task within reach strikes after the delay", At(BrainPoint::Idle, TaskIndex::WantToAtk, 99.0f), {},
         TaskIndex::WantToAtk, BrainAction::Combo, true, 0.25f},
        {"a combo task out of reach closes in", At(BrainPoint::Idle, TaskIndex::WantToAtk, 100.0f), {},
         TaskIndex::WantToAtk, BrainAction::Approach, false, 0},
        {"an ultimate without KI charges first", noKi, {}, TaskIndex::WantToUltimateMove, BrainAction::Charge, false, 0},
        {"a blast seen while moving: guard", blast, {0}, TaskIndex::WantToAtk, BrainAction::Block, false, 0},
        {"a beam seen while charging: teleport at it", beam, {49}, TaskIndex::WantToChargeEnergy, BrainAction::Dash,
         false, 0},
        {"a full charge hands back to idle", charged, {}, TaskIndex::None, BrainAction::Idle, false, 0},
        {"a guarded step may be answered by a strong attack", guarded, {0}, TaskIndex::WantToStrongAtk,
         BrainAction::Idle, false, 0},
        {"or chains after the blocked delay", guarded, {50}, TaskIndex::WantToAtk, BrainAction::Combo, true,
         BrainPolicy::kNextStepAfterBlockedDelay},
        {"a landed last step may teleport after it", landedLast, {0}, TaskIndex::WantToAtk, BrainAction::Dash, true,
         BrainPolicy::kDashAfterLastStepDelay},
        {"a struck counter out of reach teleports", At(BrainPoint::CounterDone, TaskIndex::WantToCounter, 150.0f), {0},
         TaskIndex::WantToCounter, BrainAction::Dash, false, 0},
        {"a struck counter within reach attacks", At(BrainPoint::CounterDone, TaskIndex::WantToCounter, 50.0f), {},
         TaskIndex::WantToAtk, BrainAction::Idle, false, 0},
    };
    const ConfigAIRecord row = Row();
    for (const Case& c : cases) {
        const BrainIntent intent = Decided(c.name, c.fight, row, c.draws, c.task, c.action, c.delayed);
        // Checked for undelayed cases too, where the delay must be 0 and not a leftover value.
        EXPECT_FLOAT_EQ(intent.delay, c.delay) << c.name;
    }
}

// Within reach the fighter stops before it strikes; the guard times follow what was seen.
TEST(BrainPolicy, MovingStopsWithinReachAndGuardsForWhatWasSeen) {
    const ConfigAIRecord row = Row();
    // One empty dice serves both decisions, since neither may draw while it moves in for a
    // counter.
    ScriptedDice none({});
    // The distances 50 and 300 lie on either side of the melee range of 100, and the stop flag is
    // the only difference looked at.
    EXPECT_TRUE(BrainPolicy::Decide(At(BrainPoint::Move, TaskIndex::WantToCounter, 50.0f), row, none).stop);
    EXPECT_FALSE(BrainPolicy::Decide(At(BrainPoint::Move, TaskIndex::WantToCounter, 300.0f), row, none).stop);

    // At 150 the fighter is beyond melee reach but within the defend range of 200, so the combo is
    // worth a guard although no strike back is possible.
    FightSnapshot combo = At(BrainPoint::Move, TaskIndex::None, 150.0f);
    combo.alerts.atkCombo = true;
    ScriptedDice guard({0});
    const BrainIntent block = BrainPolicy::Decide(combo, row, guard);
    EXPECT_EQ(block.action, BrainAction::Block);
    EXPECT_FLOAT_EQ(block.guardTime, BrainPolicy::kBlockVsComboTime);

    // The same snapshot, now seen from inside the guard: the combo alert is still set, so the
    // guard is prolonged by its own extension time and no new action starts.
    combo.point = BrainPoint::Block;
    // No draw is offered, so the extension must come without a chance being weighed.
    ScriptedDice stay({});
    const BrainIntent longer = BrainPolicy::Decide(combo, row, stay);
    EXPECT_EQ(longer.action, BrainAction::None) << "out of reach: no counter from the guard";
    EXPECT_FLOAT_EQ(longer.guardTime, BrainPolicy::kBlockExtensionTime);
}

// A player who keeps swinging is met: a teleport strike by the guard wherever it lands, a strike
// that began out of reach once it comes within reach (weighed once), a waiting move given up for
// the guard, a guard that held against a chain answered by the counter stance after the reaction
// delay, a combo task meeting a swinging opponent by the counter, and a struck counter chased.
TEST(BrainPolicy, APlayerWhoKeepsSwingingIsMet) {
    struct Case {
        const char* name;
        FightSnapshot fight;
        std::deque<int> draws;
        TaskIndex task;
        BrainAction action;
        bool delayed;
        float guardTime;
    };
    // A distance of 400 is twice the defend range, which shows that the guard against a teleport
    // strike does not depend on reach.
    FightSnapshot dash = At(BrainPoint::Idle, TaskIndex::WantToAtk, 400.0f);
    dash.alerts.dash = true;
    // Both flags are needed: opponentStriking says a strike is running, strikeUnweighed that no
    // guard chance has been drawn for it yet.
    FightSnapshot unweighed = At(BrainPoint::Idle, TaskIndex::None, 150.0f);
    unweighed.opponentStriking = unweighed.strikeUnweighed = true;
    // Copies the unweighed strike and moves it to 250, past the defend range of 200. It must not
    // use up a draw there.
    FightSnapshot outOfReach = unweighed;
    outOfReach.task = TaskIndex::WantToAtk;
    outOfReach.distance = 250.0f;
    // Only strikeUnweighed is missing compared with the earlier snapshot, so the same strike no
    // longer leads to a draw and the task carries on.
    FightSnapshot weighed = At(BrainPoint::Idle, TaskIndex::WantToAtk, 150.0f);
    weighed.opponentStriking = true;
    // At 50 the opponent is within melee reach, which a counter out of the guard needs against a
    // steady player.
    FightSnapshot guardHeld = At(BrainPoint::Block, TaskIndex::None, 50.0f);
    guardHeld.opponentStriking = true;
    FightSnapshot intoStrike = At(BrainPoint::Move, TaskIndex::WantToAtk, 50.0f);
    intoStrike.opponentStriking = true;
    // Cases come in pairs that differ only in the draw. For the teleport strike 49 guards, while
    // 50 misses and the task goes on with an approach, because 400 is out of melee reach. Moving
    // into a swinging opponent, 0 gives the counter stance and 99 the combo. The guard time tells
    // which threat was answered, and is 0 where no guard is raised.
    const Case cases[] = {
        {"a teleport strike far off: guard", dash, {49}, TaskIndex::WantToAtk, BrainAction::Block, false,
         BrainPolicy::kBlockVsDashTime},
        {"a teleport strike, the guard chance missed: the task goes on", dash, {50}, TaskIndex::WantToAtk,
         BrainAction::Approach, false, 0},
        {"a strike not yet weighed, within reach: guard", unweighed, {0}, TaskIndex::None, BrainAction::Block, false,
         BrainPolicy::kBlockVsComboTime},
        {"a strike out of reach is not weighed", outOfReach, {}, TaskIndex::WantToAtk, BrainAction::Approach, false, 0},
        {"a strike weighed already draws nothing more", weighed, {}, TaskIndex::WantToAtk, BrainAction::Approach, false,
         0},
        {"a guard against a chain: the counter stance after the delay", guardHeld, {0}, TaskIndex::WantToCounter,
         BrainAction::Counter, true, 0},
        {"moving into a swinging opponent: the counter stance", intoStrike, {0}, TaskIndex::WantToAtk,
         BrainAction::Counter, false, 0},
        {"or the combo when that chance misses", intoStrike, {99}, TaskIndex::WantToAtk, BrainAction::Combo, false, 0},
        {"a struck counter out of reach, no teleport: chase", At(BrainPoint::CounterDone, TaskIndex::WantToCounter, 150.0f),
         {99}, TaskIndex::WantToAtk, BrainAction::Idle, false, 0},
    };
    // Not const, because the last check of this test raises one of its rates.
    ConfigAIRecord row = Row();
    row.melee_range = 100.0f;
    for (const Case& c : cases) {
        const BrainIntent intent = Decided(c.name, c.fight, row, c.draws, c.task, c.action, c.delayed);
        // The delay is compared only where the intent waits; here that is the row's reaction delay
        // of 0.25.
        if (c.delayed) {
            EXPECT_FLOAT_EQ(intent.delay, row.action_delay) << c.name;
        }
        EXPECT_FLOAT_EQ(intent.guardTime, c.guardTime) << c.name;
    }

    // A move waiting for its delay gives way to a guard only; with nothing seen it draws nothing.
    ScriptedDice quiet({});
    // These three calls do not ask whether the dice are spent, so only a draw too many would fail
    // them.
    EXPECT_EQ(BrainPolicy::AnswerWhileWaiting(At(BrainPoint::Idle, TaskIndex::WantToAtk, 50.0f), row, quiet).action,
              BrainAction::None);
    ScriptedDice guard({0});
    // Distance 150 lies within the defend range and the draw of 0 fires, so the waiting move is
    // dropped for the guard.
    EXPECT_EQ(BrainPolicy::AnswerWhileWaiting(unweighed, row, guard).action, BrainAction::Block);
    FightSnapshot strong = At(BrainPoint::Idle, TaskIndex::WantToAtk, 50.0f);
    strong.alerts.atkStrong = true;
    // At 100 any draw would fire, so the expected None cannot come from a missed chance.
    row.counter_strong_atk_rate = 100;
    ScriptedDice answer({0});
    EXPECT_EQ(BrainPolicy::AnswerWhileWaiting(strong, row, answer).action, BrainAction::None)
        << "a new task does not cut into a waiting move";
}

}  // namespace

namespace {

// A repeated move is answered at the row's read of the habit (counter_tate) where that is higher
// than the row's own chance; a player who varies meets the row's own chances, and a row that
// reads nothing plays as before.
TEST(BrainPolicy, AHabitIsAnsweredAtTheRowsRead) {
    struct Case {
        const char* name;
        FightSnapshot fight;
        int read;  // the row's counter_tate
        std::deque<int> draws;
        TaskIndex task;
        BrainAction action;
        bool delayed;
    };
    // One habit is set in each of these, so a case shows the effect of that habit alone.
    BrainHabits teleports;
    teleports.teleports = true;
    BrainHabits mashes;
    mashes.mashes = true;
    BrainHabits guards;
    guards.guards = true;
    // Takes the snapshot by value and returns the changed copy. The original stays without a habit
    // and can be used in the same table for the steady player.
    auto with = [](FightSnapshot f, BrainHabits habits) {
        f.habits = habits;
        return f;
    };
    FightSnapshot dash = At(BrainPoint::Idle, TaskIndex::WantToAtk, 400.0f);
    dash.alerts.dash = true;
    // A guarded hit a little beyond melee reach (100), within the reach of melee answers (200).
    FightSnapshot guarded = At(BrainPoint::Block, TaskIndex::None, 150.0f);
    // Used both with and without the mashing habit: at 150 it is too far for a steady player to be
    // countered, but near enough for a masher.
    guarded.opponentStriking = true;
    // The same distance of 150 while charging, where a masher should make the fighter break off.
    FightSnapshot charging = At(BrainPoint::Charge, TaskIndex::WantToChargeEnergy, 150.0f);
    // The draw of 70 separates the two chances: it misses the row's 50 and fires at a read of 90.
    // With a read of 20 the higher chance is still 50, so 70 misses again. At a read of 0 the four
    // draws are the ordinary ones, all of them misses (10099 wraps to 99), and a fifth draw for
    // the habit would fail the case.
    const Case cases[] = {
        {"a teleport habit: the guard at the read", with(dash, teleports), 90, {70}, TaskIndex::WantToAtk,
         BrainAction::Block, false},
        {"a single teleport: the row's own chance", dash, 90, {70}, TaskIndex::WantToAtk, BrainAction::Approach, false},
        {"a read below the row's chance keeps the row's", with(dash, teleports), 20, {70}, TaskIndex::WantToAtk,
         BrainAction::Approach, false},
        {"a masher standing near: the counter stance", with(At(BrainPoint::Idle, TaskIndex::None, 150.0f), mashes), 90,
         {70}, TaskIndex::WantToCounter, BrainAction::None, false},
        {"the counter task meets a masher from there", with(At(BrainPoint::Idle, TaskIndex::WantToCounter, 150.0f), mashes),
         90, {}, TaskIndex::WantToCounter, BrainAction::Counter, true},
        {"a steady player there is approached first", At(BrainPoint::Idle, TaskIndex::WantToCounter, 150.0f), 90, {},
         TaskIndex::WantToCounter, BrainAction::Approach, false},
        {"a row that reads nothing draws nothing for it", with(At(BrainPoint::Idle, TaskIndex::None, 150.0f), mashes), 0,
         {10099, 99, 99, 99}, TaskIndex::None, BrainAction::None, false},
        {"no charging in front of a masher", with(charging, mashes), 90, {70}, TaskIndex::WantToCounter,
         BrainAction::Idle, false},
        {"a guard that met a masher strikes back from there", with(guarded, mashes), 90, {70}, TaskIndex::WantToCounter,
         BrainAction::Counter, true},
        {"against a steady player only within melee reach", guarded, 90, {}, TaskIndex::None, BrainAction::None, false},
        {"a guard habit meets the strong attack", with(At(BrainPoint::Idle, TaskIndex::None, 120.0f), guards), 90, {70},
         TaskIndex::WantToStrongAtk, BrainAction::None, false},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that one case's read cannot carry over into the next.
        ConfigAIRecord row = Row();
        row.counter_tate = c.read;
        // The returned intent is dropped: these cases check task, action, waiting and draws, but
        // not the length of a delay or guard.
        Decided(c.name, c.fight, row, c.draws, c.task, c.action, c.delayed);
    }
}

}  // namespace
