#include "game/ai/AIControl.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/combat/MatchReferee.h"
#include "game/combat/NpcControl.h"
#include "game/data/ConfigDataManager.h"

namespace {

// The same slack the engine's timed waits give: 30 steps of 1/30 s make one second.
constexpr double kTimeEpsilon = 1e-5;  // seconds

}  // namespace

void AIControl::InitData() {
    _mTrans = &transform();
    _parent = gameObject().GetComponentInParent<NpcControl>();
    currentTask = TaskIndex::None;
    UseAiRow(MatchReferee::Current().enemyAILevel());
}

void AIControl::UseAiRow(int key) {
    aiParam.reset();
    const ConfigAI* table = ConfigDataManager::configAI.get();
    if (!table) {
        engine::Log::Errorf("computer fighter: the AI table {} is not loaded; the brain has no row",
                            ConfigDataManager::kAIPath);
        return;
    }
    if (const ConfigAIRecord* row = table->GetRecord(TableKey(key))) {
        aiParam = *row;
    } else {
        engine::Log::Errorf("computer fighter: {} has no row with id {}; the brain makes no decisions",
                            ConfigDataManager::kAIPath, key);
    }
}

void AIControl::Alert(StateID stateID) {
    switch (stateID) {
        case StateID::AtkComboStateID: alertAtkCombo = true; break;
        case StateID::SuperMoveStateID: alertAtkStrong = true; break;
        case StateID::NormalMoveStateID: alertNormalMove = true; break;
        case StateID::CounterStateID: alertCounter = true; break;
        default: break;
    }
}

void AIControl::AlertUltimateMove() { alertUltimateMove = true; }

void AIControl::ResetAlertData() {
    alertNormalMove = false;
    alertUltimateMove = false;
    alertAtkCombo = false;
    alertAtkStrong = false;
    alertCounter = false;
}

bool AIControl::CanThink() const { return aiParam.has_value() && _parent && _parent->_oppenent; }

void AIControl::IdleStateThinking() {
    NpcControl* npc = _parent.Get();
    // In training the computer's fighter stands still whatever its row says.
    if (!npc || npc->trainingMode || isChangingState) return;
    if (!CanThink()) return;
    if (npc->_oppenent->isDead()) {
        ChangeState(npc->winState.get());
        return;
    }
    if (currentTask == TaskIndex::None) {
        GetNewTask();
        return;
    }
    const ConfigAIRecord& row = *aiParam;
    const float d = GetOpDistance();
    switch (currentTask) {
        case TaskIndex::WantToAtk:
            if (d < row.melee_range) {
                ExecuteState(npc->atkComboState[0].get(), row.action_delay);
            } else {
                ChangeState(npc->moveState.get());
            }
            break;
        case TaskIndex::WantToStrongAtk:
            if (d < row.strong_atk_range) {
                ExecuteState(npc->superMoveState.get(), row.action_delay);
            } else {
                ChangeState(npc->moveState.get());
            }
            break;
        case TaskIndex::WantToCounter:
            if (d < row.melee_range) {
                ExecuteState(npc->counterState.get(), row.action_delay);
            } else {
                ChangeState(npc->moveState.get());
            }
            break;
        case TaskIndex::WantToUltimateMove:
            if (npc->ultimateMoveState->CanEnterState()) {
                ChangeState(npc->ultimateMoveState.get());
            } else {
                ChangeState(npc->chargeEnergyState.get());
            }
            break;
        case TaskIndex::WantToTransform:
        case TaskIndex::WantToChargeEnergy:
            // The charge state transforms by itself once KI is full.
            ChangeState(npc->chargeEnergyState.get());
            break;
        case TaskIndex::WantToNormalMove:
            if (npc->normalMoveState->CanEnterState()) {
                ChangeState(npc->normalMoveState.get());
            } else {
                ChangeState(npc->chargeEnergyState.get());
            }
            break;
        case TaskIndex::None: break;
    }
}

void AIControl::GetNewTask() {
    NpcControl& npc = *_parent;
    const ConfigAIRecord& row = *aiParam;
    const float d = GetOpDistance();
    const float ki = npc.KI();

    if (npc.IsMaxKi() && !npc.isMaxPowerLevel()) {
        // A full gauge is spent on the next form, always when the opponent already has its last.
        if (WillActive(row.transorm_rate) || npc._oppenent->isMaxPowerLevel()) {
            currentTask = TaskIndex::WantToTransform;
            return;
        }
    }
    if (d > row.melee_range) {
        if (ki < kAlwaysChargeKi) {
            currentTask = TaskIndex::WantToChargeEnergy;
            return;
        }
        if (ki < kMayChargeKi && WillActive(row.charge_rate)) {
            currentTask = TaskIndex::WantToChargeEnergy;
            return;
        }
        if (!npc.isMaxPowerLevel() && WillActive(row.transorm_rate)) {
            currentTask = TaskIndex::WantToTransform;
            return;
        }
    }
    if (WillActive(row.melee_rate)) {
        currentTask = ChooseMeleeTask();
        return;
    }
    // Close up without a melee task: wait for the next idle frame.
    if (d <= row.melee_range) return;
    if (WillActive(row.normal_skill_rate)) {
        currentTask = TaskIndex::WantToNormalMove;
    } else if (WillActive(row.super_skill_rate)) {
        currentTask = TaskIndex::WantToUltimateMove;
    }
}

bool AIControl::AnswerAlerts(float opDistance) {
    NpcControl& npc = *_parent;
    const ConfigAIRecord& row = *aiParam;
    if (alertNormalMove && WillActive(row.defend_rate)) {
        BlockFor(kBlockVsBlastTime);
        return true;
    }
    if (alertUltimateMove) {
        if (npc.dashState->CanEnterState() && WillActive(row.dash_counter_rate)) {
            ChangeState(npc.dashState.get());
            return true;
        }
        if (WillActive(row.defend_rate)) {
            BlockFor(kBlockVsUltimateTime);
            return true;
        }
        // Answer a beam with a beam.
        if (npc.ultimateMoveState->CanEnterState() && WillActive(row.super_skill_rate)) {
            ForceChangeTask(TaskIndex::WantToUltimateMove);
            return true;
        }
    }
    if (opDistance < row.defend_move_range) {
        if (alertAtkCombo && WillActive(row.counter_atk_rate)) {
            BlockFor(kBlockVsComboTime);
            return true;
        }
        if (alertAtkStrong && WillActive(row.counter_strong_atk_rate)) {
            ForceChangeTask(TaskIndex::WantToAtk);
            return true;
        }
        if (alertCounter && WillActive(row.counter_counter_rate)) {
            ForceChangeTask(TaskIndex::WantToStrongAtk);
            return true;
        }
    }
    return false;
}

void AIControl::MoveStateThinking() {
    if (isChangingState || !CanThink()) return;
    NpcControl& npc = *_parent;
    const ConfigAIRecord& row = *aiParam;
    const float d = GetOpDistance();
    if (AnswerAlerts(d)) return;

    NPCMoveState& move = *npc.moveState;
    if (d < row.melee_range) {
        move.moveDirection = glm::vec2(0.0f);
        if (currentTask == TaskIndex::WantToCounter) {
            ChangeState(npc.counterState.get());
        } else if (currentTask == TaskIndex::WantToAtk) {
            ChangeState(npc.atkComboState[0].get());
        } else {
            EndCurrentTask();
        }
        return;
    }
    if (d < row.strong_atk_range && currentTask == TaskIndex::WantToStrongAtk) {
        move.moveDirection = glm::vec2(0.0f);
        ChangeState(npc.superMoveState.get());
        return;
    }
    move.moveDirection = npc.GetOpDirection();
}

void AIControl::ChargeEnergyStateThinking(bool isMaxKi) {
    if (isChangingState || !CanThink()) return;
    if (isMaxKi) {
        EndCurrentTask();
        return;
    }
    const float d = GetOpDistance();
    if (AnswerAlerts(d)) return;
    if (d < aiParam->defend_move_range && WillActive(aiParam->melee_rate)) {
        ForceChangeTask(ChooseMeleeTask());
    }
}

void AIControl::AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard) {
    if (isChangingState || !CanThink()) return;
    NpcControl& npc = *_parent;
    const ConfigAIRecord& row = *aiParam;
    const int lastStep = static_cast<int>(npc.atkComboState.size()) - 1;
    if (comboIndex < 0 || comboIndex > lastStep) return;

    if (comboIndex < lastStep) {
        BasicState* next = npc.atkComboState[static_cast<size_t>(comboIndex + 1)].get();
        if (isHitOp) {
            ChangeState(next);
        } else if (isHitGuard) {
            if (WillActive(row.counter_block_rate)) {
                ForceChangeTask(TaskIndex::WantToStrongAtk);
            } else {
                ExecuteState(next, kNextStepAfterBlockedDelay);
            }
        } else if (WillActive(row.stop_atk_rate)) {
            EndCurrentTask();
        } else {
            ExecuteState(next, kNextStepAfterMissDelay);
        }
        return;
    }
    if (isHitOp && npc.dashState->CanEnterState() && WillActive(row.dash_atk_combo_rate)) {
        ExecuteState(npc.dashState.get(), kDashAfterLastStepDelay);
        return;
    }
    // The last step runs out by its own timer.
    currentTask = TaskIndex::None;
}

void AIControl::DashAtkThinging() {
    if (isChangingState || !CanThink()) return;
    NpcControl& npc = *_parent;
    currentTask = TaskIndex::None;
    if (npc.ultimateMoveState->CanEnterState() && WillActive(aiParam->super_skill_rate)) {
        ForceChangeTask(TaskIndex::WantToUltimateMove);
    } else if (npc.dashState->CanEnterState()) {
        npc.dashState->ResetDash();
    }
}

void AIControl::BlockStateThinking() {
    if (!CanThink()) return;
    NpcControl& npc = *_parent;
    if (alertAtkCombo) npc.blockState->SetBlockTime(kBlockExtensionTime);
    if (GetOpDistance() < aiParam->melee_range && WillActive(aiParam->block_counter_rate)) {
        ForceChangeTask(ChooseMeleeTask());
    }
}

void AIControl::NormalMoveThinging() {
    if (!CanThink()) return;
    NpcControl& npc = *_parent;
    if (npc.normalMoveState->CanEnterState() && WillActive(kRepeatBlastRate)) {
        npc.normalMoveState->ResetMove();
    } else {
        EndCurrentTask();
    }
}

void AIControl::StrongAtkThinging() {
    if (!CanThink()) return;
    NpcControl& npc = *_parent;
    if (npc.dashState->CanEnterState() && WillActive(aiParam->dash_atk_strong_rate)) {
        ChangeState(npc.dashState.get());
    } else {
        EndCurrentTask();
    }
}

void AIControl::CounterThinging() {
    if (!CanThink()) return;
    NpcControl& npc = *_parent;
    if (GetOpDistance() < aiParam->melee_range) {
        ForceChangeTask(TaskIndex::WantToAtk);
    } else if (npc.dashState->CanEnterState() && WillActive(aiParam->dash_atk_counter_rate)) {
        ChangeState(npc.dashState.get());
    } else {
        EndCurrentTask();
    }
}

void AIControl::ChangeTask(TaskIndex task) { currentTask = task; }

void AIControl::ForceChangeTask(TaskIndex task) {
    currentTask = task;
    if (_parent) ChangeState(_parent->idleState.get());
}

void AIControl::EndCurrentTask() {
    currentTask = TaskIndex::None;
    if (_parent) ChangeState(_parent->idleState.get());
}

void AIControl::CompleteTask() { currentTask = TaskIndex::None; }

void AIControl::ForceStopTask() {
    currentTask = TaskIndex::None;
    if (isChangingState) {
        isChangingState = false;
        pendingNext_ = nullptr;
    }
}

bool AIControl::WillActive(int rate) const {
    return engine::Random::Range(0, kDrawRange) % kPercent < rate;
}

float AIControl::GetOpDistance() const {
    const NpcControl* npc = _parent.Get();
    if (!npc || !npc->_oppenent || !_mTrans) return 0.0f;
    return glm::distance(_mTrans->position(), npc->_oppenent->transform().position());
}

TaskIndex AIControl::ChooseMeleeTask() const {
    const int r = engine::Random::Range(0, kDrawRange) % kPercent;
    if (r < aiParam->atk_combo_rate) return TaskIndex::WantToAtk;
    if (r < aiParam->atk_combo_rate + aiParam->atk_strong_rate) return TaskIndex::WantToStrongAtk;
    return TaskIndex::WantToCounter;
}

void AIControl::ExecuteState(BasicState* next, float delay) {
    isChangingState = true;
    pendingNext_ = next;
    pendingAt_ = engine::Time::timeAsDouble() + static_cast<double>(delay);
}

void AIControl::LateUpdate() {
    if (!isChangingState || engine::Time::timeAsDouble() + kTimeEpsilon < pendingAt_) return;
    BasicState* next = pendingNext_;
    isChangingState = false;
    pendingNext_ = nullptr;
    ChangeState(next);
}

void AIControl::OnDisable() {
    isChangingState = false;
    pendingNext_ = nullptr;
}

void AIControl::BlockFor(float seconds) {
    NPCBlockState& block = *_parent->blockState;
    block.SetBlockTime(seconds);
    ChangeState(&block);
}

void AIControl::ChangeState(BasicState* next) {
    if (_parent && next) _parent->ChangeState(next);
}
