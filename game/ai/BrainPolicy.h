#pragma once

#include <cstdint>

#include "game/ai/OpponentHabits.h"
#include "game/ai/TaskIndex.h"
#include "game/data/ConfigAIRecord.h"

// What the opponent has just started; each alert is seen by one decision only.
struct BrainAlerts {
    bool normalMove = false;    // an energy blast
    bool ultimateMove = false;  // the charge-up of an ultimate move
    bool atkCombo = false;      // a combo attack
    bool atkStrong = false;     // a strong attack
    bool counter = false;       // a counter
    bool dash = false;          // a teleport strike
    bool any() const { return normalMove || ultimateMove || atkCombo || atkStrong || counter || dash; }
};

// Where in its fighter's states a decision is asked for: the hand-off points at which a player's
// state would read the controls.
enum class BrainPoint : std::uint8_t {
    Idle,           // standing: pick a task, or carry the one held out
    Move,           // moving toward the opponent
    Charge,         // charging KI
    Block,          // a hit met the guard
    ComboStep,      // a combo step's window to chain opened
    Dash,           // a teleport attack's window opened
    BlastDone,      // an energy blast was fired
    StrongAtkDone,  // a strong attack struck
    CounterDone,    // a counter struck back
};

// The fight as one side's brain sees it when a decision is asked for.
struct FightSnapshot {
    BrainPoint point = BrainPoint::Idle;
    TaskIndex task = TaskIndex::None;  // the intention held
    float distance = 0.0f;             // world units to the opponent
    float ki = 0.0f;
    bool kiFull = false;               // KI at the form's maximum
    bool isMaxPowerLevel = false;      // in the last form
    bool opponentMaxPowerLevel = false;
    bool canNormalMove = false;        // KI enough for an energy blast
    bool canUltimateMove = false;      // KI enough for the ultimate move
    bool canDash = false;              // the opponent may be teleport-attacked now and KI allows it
    BrainAlerts alerts;
    // The opponent is in a combo step or a teleport strike now, and whether the fighter has yet
    // to weigh that one within its guarding distance (a strike that began out of reach, or while
    // the fighter could not answer, is weighed once it can).
    bool opponentStriking = false;
    bool strikeUnweighed = false;
    // What the opponent keeps doing: the row's read of a habit (counter_tate) raises the answer
    // to it, so the computer meets a player who repeats one move without playing any harder
    // against one who varies.
    BrainHabits habits;
    // ComboStep: which step runs (0 first) and how it went; Charge: the gauge is full.
    int comboIndex = 0;
    int lastComboStep = 0;
    bool isHitOp = false;
    bool isHitGuard = false;
    bool chargeFull = false;
};

// What a decision asks the fighter to do.
enum class BrainAction : std::uint8_t {
    None,          // nothing now (the task may have changed)
    Idle,          // back to standing at once, where the task is carried out
    Approach,      // move toward the opponent
    Combo,         // the first combo step, or the next one at ComboStep
    StrongAtk,
    Counter,
    Charge,
    NormalMove,    // an energy blast, or another at BlastDone
    UltimateMove,
    Dash,          // a teleport attack, or another at Dash
    Block,         // guard for guardTime seconds
};

// One decision: the task held afterwards, and the action, at once or after a reaction delay.
struct BrainIntent {
    TaskIndex task = TaskIndex::None;
    BrainAction action = BrainAction::None;
    bool delayed = false;    // the action waits `delay` seconds of game time
    float delay = 0.0f;      // seconds
    float guardTime = 0.0f;  // Block: seconds to guard; at Block: the guard is lengthened to this (0: not)
    bool stop = false;       // Move: stand still first (the stick let go), then act
};

// The source of a brain's chances: one draw from 0 ... kDrawRange - 1 per call.
class BrainDice {
public:
    virtual ~BrainDice() = default;
    virtual int Draw() = 0;
};

// The one decision policy of the computer's brain and of the simulator's bot: from a snapshot
// of the fight and an AI row to an intent. It keeps no state; what it draws comes from the dice,
// in a fixed order, so the same snapshot, row and draws always give the same intent. The brain
// turns intents into state changes, the bot into button presses through the player's controls.
class BrainPolicy {
public:
    // Reaction delays and guard times, seconds.
    static constexpr float kNextStepAfterBlockedDelay = 0.05f;
    static constexpr float kNextStepAfterMissDelay = 0.1f;
    static constexpr float kDashAfterLastStepDelay = 0.2f;
    static constexpr float kBlockVsBlastTime = 1.5f;
    static constexpr float kBlockVsUltimateTime = 3.5f;
    static constexpr float kBlockVsComboTime = 1.0f;
    static constexpr float kBlockVsDashTime = 0.8f;
    static constexpr float kBlockExtensionTime = 0.4f;
    // Chance, percent, to fire another blast while KI allows.
    static constexpr int kRepeatBlastRate = 60;
    // KI (absolute) below which a far fighter always charges, and below which it may.
    static constexpr float kAlwaysChargeKi = 30.0f;
    static constexpr float kMayChargeKi = 100.0f;
    // Chances are drawn from 0 ... kDrawRange - 1 and read per hundred.
    static constexpr int kDrawRange = 10000;
    static constexpr int kPercent = 100;

    // The decision at the snapshot's hand-off point.
    static BrainIntent Decide(const FightSnapshot& fight, const ConfigAIRecord& row, BrainDice& dice);

    // One fresh draw: true for (draw mod 100) < rate, so 0 never fires and 100 always does.
    static bool WillActive(int rate, BrainDice& dice);
    // The chance of an answer: the row's own, or its read of a habit when the opponent shows the
    // habit and the read is the higher.
    static int AnswerRate(int rate, bool habit, const ConfigAIRecord& row);
    // A melee task by the row's split of combos, strong attacks and counters (one draw).
    static TaskIndex ChooseMeleeTask(const ConfigAIRecord& row, BrainDice& dice);
    // The first task of a free standing moment (None: wait for the next one).
    static TaskIndex NewTask(const FightSnapshot& fight, const ConfigAIRecord& row, BrainDice& dice);
    // The answer to what the opponent has just started, while standing, moving or charging
    // (action None: no answer taken).
    static BrainIntent AnswerAlerts(const FightSnapshot& fight, const ConfigAIRecord& row, BrainDice& dice);
    // Standing while its own move waits for the reaction delay: the fighter may still answer what
    // the opponent has just started by a guard or a teleport (action None: the move goes on).
    static BrainIntent AnswerWhileWaiting(const FightSnapshot& fight, const ConfigAIRecord& row, BrainDice& dice);
};
