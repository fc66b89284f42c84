#include "game/ai/BrainPolicy.h"

#include <algorithm>

namespace {

BrainIntent Keep(TaskIndex task, BrainAction action = BrainAction::None) { return BrainIntent{task, action}; }

BrainIntent After(TaskIndex task, BrainAction action, float seconds) {
    BrainIntent intent{task, action};
    intent.delayed = true;
    intent.delay = seconds;
    return intent;
}

// How near a counter is taken: within melee reach, or against a player who keeps swinging from
// wherever its strikes land, as near as the fighter answers melee starts.
float CounterReach(const FightSnapshot& f, const ConfigAIRecord& row) {
    return f.habits.mashes && row.counter_tate > 0 ? std::max(row.melee_range, row.defend_move_range) : row.melee_range;
}

// The read of a mashing player: the counter stance meets its next swing.
bool ReadsMashing(const FightSnapshot& f, const ConfigAIRecord& row, BrainDice& dice) {
    return f.habits.mashes && row.counter_tate > 0 && f.distance < CounterReach(f, row) && BrainPolicy::WillActive(row.counter_tate, dice);
}

BrainIntent Guard(TaskIndex task, float seconds) {
    BrainIntent intent{task, BrainAction::Block};
    intent.guardTime = seconds;
    return intent;
}

// Standing with a task: strike once within its range after the reaction delay, else close in;
// a move that needs KI charges first.
BrainIntent CarryOut(const FightSnapshot& f, const ConfigAIRecord& row) {
    const float d = f.distance;
    switch (f.task) {
        case TaskIndex::WantToAtk:
            return d < row.melee_range ? After(f.task, BrainAction::Combo, row.action_delay) : Keep(f.task, BrainAction::Approach);
        case TaskIndex::WantToStrongAtk:
            // A strong attack passes through a combo: against a swinging opponent the counter
            // stance goes first.
            if (f.opponentStriking && d < row.melee_range) return After(TaskIndex::WantToCounter, BrainAction::Counter, row.action_delay);
            return d < row.strong_atk_range ? After(f.task, BrainAction::StrongAtk, row.action_delay)
                                            : Keep(f.task, BrainAction::Approach);
        case TaskIndex::WantToCounter:
            return d < CounterReach(f, row) ? After(f.task, BrainAction::Counter, row.action_delay) : Keep(f.task, BrainAction::Approach);
        case TaskIndex::WantToUltimateMove:
            return Keep(f.task, f.canUltimateMove ? BrainAction::UltimateMove : BrainAction::Charge);
        case TaskIndex::WantToTransform:
        case TaskIndex::WantToChargeEnergy:
            // The charge transforms by itself once KI is full.
            return Keep(f.task, BrainAction::Charge);
        case TaskIndex::WantToNormalMove:
            return Keep(f.task, f.canNormalMove ? BrainAction::NormalMove : BrainAction::Charge);
        case TaskIndex::None: break;
    }
    return Keep(f.task);
}

BrainIntent WhileMoving(const FightSnapshot& f, const ConfigAIRecord& row, BrainDice& dice) {
    if (BrainIntent answer = BrainPolicy::AnswerAlerts(f, row, dice); answer.action != BrainAction::None) return answer;
    // Within reach the fighter stops and strikes, or gives the task up.
    BrainIntent intent = Keep(f.task, BrainAction::Approach);
    if (f.task == TaskIndex::WantToCounter && f.distance < CounterReach(f, row)) {
        intent.action = BrainAction::Counter;
        intent.stop = true;
    } else if (f.distance < row.melee_range) {
        if (f.task == TaskIndex::WantToCounter) {
            intent.action = BrainAction::Counter;
        } else if (f.task == TaskIndex::WantToAtk) {
            // Into a strike already swinging a combo loses the trade; the counter stance meets it.
            const bool meetStrike =
                f.opponentStriking && BrainPolicy::WillActive(BrainPolicy::AnswerRate(row.counter_atk_rate, f.habits.mashes, row), dice);
            intent.action = meetStrike ? BrainAction::Counter : BrainAction::Combo;
        } else {
            intent = Keep(TaskIndex::None, BrainAction::Idle);
        }
        intent.stop = true;
    } else if (f.distance < row.strong_atk_range && f.task == TaskIndex::WantToStrongAtk && !f.opponentStriking) {
        intent.action = BrainAction::StrongAtk;
        intent.stop = true;
    }
    return intent;
}

BrainIntent WhileCharging(const FightSnapshot& f, const ConfigAIRecord& row, BrainDice& dice) {
    if (f.chargeFull) return Keep(TaskIndex::None, BrainAction::Idle);
    if (BrainIntent answer = BrainPolicy::AnswerAlerts(f, row, dice); answer.action != BrainAction::None) return answer;
    // No charging in front of a player who keeps swinging.
    if (ReadsMashing(f, row, dice)) return Keep(TaskIndex::WantToCounter, BrainAction::Idle);
    if (f.distance < row.defend_move_range && BrainPolicy::WillActive(row.melee_rate, dice)) {
        return Keep(BrainPolicy::ChooseMeleeTask(row, dice), BrainAction::Idle);
    }
    return Keep(f.task);
}

BrainIntent OnGuardedHit(const FightSnapshot& f, const ConfigAIRecord& row, BrainDice& dice) {
    BrainIntent intent = Keep(f.task);
    // A combo keeps coming: the guard is held a little longer.
    if (f.alerts.atkCombo) intent.guardTime = BrainPolicy::kBlockExtensionTime;
    // A player who keeps swinging or teleporting in is struck back as the read says.
    const bool habit = f.habits.mashes || f.habits.teleports;
    if (f.distance < CounterReach(f, row) && BrainPolicy::WillActive(BrainPolicy::AnswerRate(row.block_counter_rate, habit, row), dice)) {
        if (f.opponentStriking) {
            // Strikes keep coming: the counter stance meets the next one, the guard held until then.
            intent.task = TaskIndex::WantToCounter;
            intent.action = BrainAction::Counter;
            intent.delayed = true;
            intent.delay = row.action_delay;
            return intent;
        }
        intent.task = BrainPolicy::ChooseMeleeTask(row, dice);
        intent.action = BrainAction::Idle;
    }
    return intent;
}

BrainIntent OnComboStep(const FightSnapshot& f, const ConfigAIRecord& row, BrainDice& dice) {
    if (f.comboIndex < 0 || f.comboIndex > f.lastComboStep) return Keep(f.task);
    if (f.comboIndex < f.lastComboStep) {
        if (f.isHitOp) return Keep(f.task, BrainAction::Combo);
        if (f.isHitGuard) {
            if (BrainPolicy::WillActive(BrainPolicy::AnswerRate(row.counter_block_rate, f.habits.guards, row), dice)) {
                return Keep(TaskIndex::WantToStrongAtk, BrainAction::Idle);
            }
            return After(f.task, BrainAction::Combo, BrainPolicy::kNextStepAfterBlockedDelay);
        }
        if (BrainPolicy::WillActive(row.stop_atk_rate, dice)) return Keep(TaskIndex::None, BrainAction::Idle);
        return After(f.task, BrainAction::Combo, BrainPolicy::kNextStepAfterMissDelay);
    }
    // The last step runs out by its own timer; the teleport attack after it ends the task.
    if (f.isHitOp && f.canDash && BrainPolicy::WillActive(row.dash_atk_combo_rate, dice)) {
        return After(f.task, BrainAction::Dash, BrainPolicy::kDashAfterLastStepDelay);
    }
    return Keep(TaskIndex::None);
}

BrainIntent OnDash(const FightSnapshot& f, const ConfigAIRecord& row, BrainDice& dice) {
    if (f.canUltimateMove && BrainPolicy::WillActive(row.super_skill_rate, dice)) {
        return Keep(TaskIndex::WantToUltimateMove, BrainAction::Idle);
    }
    return Keep(TaskIndex::None, f.canDash ? BrainAction::Dash : BrainAction::None);
}

}  // namespace

bool BrainPolicy::WillActive(int rate, BrainDice& dice) { return dice.Draw() % kPercent < rate; }

int BrainPolicy::AnswerRate(int rate, bool habit, const ConfigAIRecord& row) { return habit ? std::max(rate, row.counter_tate) : rate; }

TaskIndex BrainPolicy::ChooseMeleeTask(const ConfigAIRecord& row, BrainDice& dice) {
    const int r = dice.Draw() % kPercent;
    if (r < row.atk_combo_rate) return TaskIndex::WantToAtk;
    if (r < row.atk_combo_rate + row.atk_strong_rate) return TaskIndex::WantToStrongAtk;
    return TaskIndex::WantToCounter;
}

TaskIndex BrainPolicy::NewTask(const FightSnapshot& f, const ConfigAIRecord& row, BrainDice& dice) {
    if (f.kiFull && !f.isMaxPowerLevel) {
        // A full gauge is spent on the next form, always when the opponent already has its last.
        if (WillActive(row.transorm_rate, dice) || f.opponentMaxPowerLevel) return TaskIndex::WantToTransform;
    }
    // A player who restarts its combos at once walks into the counter stance; one who sits
    // behind the guard meets the strong attack.
    if (ReadsMashing(f, row, dice)) return TaskIndex::WantToCounter;
    if (f.habits.guards && row.counter_tate > 0 && f.distance < row.strong_atk_range && WillActive(row.counter_tate, dice)) return TaskIndex::WantToStrongAtk;
    if (f.distance > row.melee_range) {
        if (f.ki < kAlwaysChargeKi) return TaskIndex::WantToChargeEnergy;
        if (f.ki < kMayChargeKi && WillActive(row.charge_rate, dice)) return TaskIndex::WantToChargeEnergy;
        if (!f.isMaxPowerLevel && WillActive(row.transorm_rate, dice)) return TaskIndex::WantToTransform;
    }
    if (WillActive(row.melee_rate, dice)) return ChooseMeleeTask(row, dice);
    // Close up without a melee task: wait for the next standing moment.
    if (f.distance <= row.melee_range) return TaskIndex::None;
    if (WillActive(row.normal_skill_rate, dice)) return TaskIndex::WantToNormalMove;
    if (WillActive(row.super_skill_rate, dice)) return TaskIndex::WantToUltimateMove;
    return TaskIndex::None;
}

BrainIntent BrainPolicy::AnswerAlerts(const FightSnapshot& f, const ConfigAIRecord& row, BrainDice& dice) {
    const BrainAlerts& alerts = f.alerts;
    if (alerts.normalMove && WillActive(row.defend_rate, dice)) return Guard(f.task, kBlockVsBlastTime);
    // A teleport strike lands beside the fighter wherever it stands: the guard goes up at once.
    if (alerts.dash && WillActive(AnswerRate(row.defend_rate, f.habits.teleports, row), dice)) return Guard(f.task, kBlockVsDashTime);
    if (alerts.ultimateMove) {
        if (f.canDash && WillActive(row.dash_counter_rate, dice)) return Keep(f.task, BrainAction::Dash);
        if (WillActive(row.defend_rate, dice)) return Guard(f.task, kBlockVsUltimateTime);
        // Answer a beam with a beam.
        if (f.canUltimateMove && WillActive(row.super_skill_rate, dice)) {
            return Keep(TaskIndex::WantToUltimateMove, BrainAction::Idle);
        }
    }
    if (f.distance < row.defend_move_range) {
        if ((alerts.atkCombo || f.strikeUnweighed) && WillActive(AnswerRate(row.counter_atk_rate, f.habits.mashes, row), dice)) {
            return Guard(f.task, kBlockVsComboTime);
        }
        if (alerts.atkStrong && WillActive(row.counter_strong_atk_rate, dice)) return Keep(TaskIndex::WantToAtk, BrainAction::Idle);
        if (alerts.counter && WillActive(row.counter_counter_rate, dice)) return Keep(TaskIndex::WantToStrongAtk, BrainAction::Idle);
    }
    return Keep(f.task);
}

BrainIntent BrainPolicy::AnswerWhileWaiting(const FightSnapshot& f, const ConfigAIRecord& row, BrainDice& dice) {
    if (!f.alerts.any() && !f.strikeUnweighed) return Keep(f.task);
    const BrainIntent answer = AnswerAlerts(f, row, dice);
    if (answer.action == BrainAction::Block || answer.action == BrainAction::Dash) return answer;
    return Keep(f.task);
}

BrainIntent BrainPolicy::Decide(const FightSnapshot& f, const ConfigAIRecord& row, BrainDice& dice) {
    switch (f.point) {
        case BrainPoint::Idle: {
            // What the opponent has just started comes first: a guard, or a new task at once.
            if (f.alerts.any() || f.strikeUnweighed) {
                const BrainIntent answer = AnswerAlerts(f, row, dice);
                if (answer.action == BrainAction::Block || answer.action == BrainAction::Dash) return answer;
                if (answer.task != f.task) {
                    FightSnapshot next = f;
                    next.task = answer.task;
                    return CarryOut(next, row);
                }
            }
            return f.task == TaskIndex::None ? Keep(NewTask(f, row, dice)) : CarryOut(f, row);
        }
        case BrainPoint::Move: return WhileMoving(f, row, dice);
        case BrainPoint::Charge: return WhileCharging(f, row, dice);
        case BrainPoint::Block: return OnGuardedHit(f, row, dice);
        case BrainPoint::ComboStep: return OnComboStep(f, row, dice);
        case BrainPoint::Dash: return OnDash(f, row, dice);
        case BrainPoint::BlastDone:
            if (f.canNormalMove && WillActive(kRepeatBlastRate, dice)) return Keep(f.task, BrainAction::NormalMove);
            return Keep(TaskIndex::None, BrainAction::Idle);
        case BrainPoint::StrongAtkDone:
            if (f.canDash && WillActive(row.dash_atk_strong_rate, dice)) return Keep(f.task, BrainAction::Dash);
            return Keep(TaskIndex::None, BrainAction::Idle);
        case BrainPoint::CounterDone:
            if (f.distance < row.melee_range) return Keep(TaskIndex::WantToAtk, BrainAction::Idle);
            if (f.canDash && WillActive(row.dash_atk_counter_rate, dice)) return Keep(f.task, BrainAction::Dash);
            // The strike-back threw the opponent off: it is chased while it recovers.
            return Keep(TaskIndex::WantToAtk, BrainAction::Idle);
    }
    return Keep(f.task);
}
