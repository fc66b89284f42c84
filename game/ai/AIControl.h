#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/ai/BrainPolicy.h"
#include "game/ai/OpponentHabits.h"
#include "game/ai/TaskIndex.h"
#include "game/combat/FighterBrain.h"
#include "game/combat/states/StateID.h"
#include "game/data/ConfigAIRecord.h"

class BasicState;
class NpcControl;

// The computer fighter's brain. It keeps one intention (a task), reacts for one frame to what the
// player has just started (alerts), and at each point where a player's state would read the
// controls asks the decision policy (BrainPolicy, shared with the simulator's bot) for an
// intent, which it turns into state changes, at once or after a short reaction delay.
class AIControl : public FighterBrain {
public:
    engine::Ref<NpcControl> _parent;
    engine::Ref<engine::Transform> _mTrans;  // distances are measured from here
    std::optional<ConfigAIRecord> aiParam;  // the tuning row; empty when the key has no row
    TaskIndex currentTask = TaskIndex::None;
    bool isChangingState = false;  // a delayed state change is waiting
    bool alertNormalMove = false;    // the player has just started an energy blast
    bool alertUltimateMove = false;  // the player has just started charging an ultimate move
    bool alertAtkCombo = false;      // the player has just started a combo attack
    bool alertAtkStrong = false;     // the player has just started a strong attack
    bool alertCounter = false;       // the player has just started a counter
    bool alertDash = false;          // the player has just started a teleport strike
    // The training room asked this dummy to fight as the computer would (still taking no damage).
    bool playsInTraining = false;

    // Finds the fighter and the AI row the match rules chose.
    void InitData() override;
    // Uses the row of this key of the AI table; an unknown key leaves the brain without a row
    // (reported once), and such a brain makes no decisions.
    void UseAiRow(int key);

    // The player entered a state; the brain notices the starts it answers.
    void Alert(StateID stateID) override;
    // The player's ultimate move began its charge-up.
    void AlertUltimateMove() override;
    // End of the computer fighter's frame: every alert has had its one frame.
    void ResetAlertData() override;

    // Decisions, each at its state's hand-off point.
    void IdleStateThinking() override;
    void MoveStateThinking() override;
    void AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard) override;
    void DashAtkThinging() override;
    void BlockStateThinking() override;
    void ChargeEnergyStateThinking(bool isMaxKi) override;
    void NormalMoveThinging() override;
    void StrongAtkThinging() override;
    void CounterThinging() override;

    // Tasks.
    void ChangeTask(TaskIndex task);
    // Takes the task and goes to idle at once, which carries it out.
    void ForceChangeTask(TaskIndex task);
    // Drops the task and goes to idle at once.
    void EndCurrentTask() override;
    // Drops the task; the state stays.
    void CompleteTask() override;
    // Drops the task and cancels a waiting delayed change (the fighter was hit).
    void ForceStopTask() override;

    // One fresh draw: true for (draw mod 100) < rate, so 0 never fires and 100 always does.
    bool WillActive(int rate) const;
    // World distance to the opponent's root.
    float GetOpDistance() const;
    // A melee task by the row's split of combos, strong attacks and counters (one draw).
    TaskIndex ChooseMeleeTask() const;
    // Changes the fighter to `next` once `delay` seconds of game time have passed; until then
    // isChangingState holds. Only one change waits at a time: callers ask isChangingState first.
    void ExecuteState(BasicState* next, float delay);

    // Carries out a delayed change that is due, after every fighter has run its frame.
    void LateUpdate() override;
    // A brain switched off forgets its waiting change.
    void OnDisable() override;

    // The fight as the policy sees it at this hand-off point.
    FightSnapshot Snapshot(BrainPoint point) const;

private:
    // Asks the policy at this point and carries its intent out.
    void Think(FightSnapshot fight);
    // Turns an intent into the task and a state change (or a state's own restart).
    void Carry(const BrainIntent& intent, const FightSnapshot& fight);
    // Enters the state now, or after the intent's delay.
    void Go(BasicState* next, const BrainIntent& intent);
    // Blocks for at least this many seconds.
    void BlockFor(float seconds);
    void ChangeState(BasicState* next);
    // The brain cannot decide without its row or its fighter.
    bool CanThink() const;

    // Notes that the opponent's running strike has been weighed, once it was within reach.
    void WeighedStrike(const FightSnapshot& fight);

    // What the opponent keeps doing, from the states it entered.
    OpponentHabits habits_;
    // The opponent's strike (a combo step or a teleport strike) last weighed; forgotten as the
    // opponent enters its next state.
    const BasicState* weighedStrike_ = nullptr;
    // The waiting delayed change: where to go and when (scaled game time, seconds).
    BasicState* pendingNext_ = nullptr;
    double pendingAt_ = 0.0;
};
