/*
 * Decides what a computer fighter does next and carries it out on its NpcControl. A fighter state
 * calls one of the thinking methods, which takes a snapshot of the fight, lets BrainPolicy choose
 * an intent from it and the AI row, and passes that to Carry. An intent either changes state at
 * once or is parked as the single pending move, which LateUpdate starts when its delay is over.
 * InitData has to run first, since thinking needs the parent and a row, and most thinking methods
 * hold back while a move is pending.
 */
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

// The brain's chances come from the game's one random stream.
class EngineDice final : public BrainDice {
public:
    int Draw() override { return engine::Random::Range(0, BrainPolicy::kDrawRange); }
};

}  // namespace

// The row is chosen from the level the match has at this moment; a later change of level needs
// UseAiRow again.
void AIControl::InitData() {
    _mTrans = &transform();
    _parent = gameObject().GetComponentInParent<NpcControl>();
    currentTask = TaskIndex::None;
    habits_.Clear();
    UseAiRow(MatchReferee::Current().enemyAILevel());
}

void AIControl::UseAiRow(int key) {
    // Dropped before the lookup, so a failed one leaves no row and CanThink turns false instead of
    // the old row staying in use.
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

// Every state entered is noted with its time for the habits, but only the five below raise a flag.
// A flag stays up until ResetAlertData.
void AIControl::Alert(StateID stateID) {
    // Strikes are told apart by their state pointer, and a state object can be entered again.
    // Forgetting the mark lets the repeat count as a new strike.
    weighedStrike_ = nullptr;
    habits_.Entered(stateID, engine::Time::timeAsDouble());
    switch (stateID) {
        case StateID::AtkComboStateID: alertAtkCombo = true; break;
        case StateID::SuperMoveStateID: alertAtkStrong = true; break;
        case StateID::NormalMoveStateID: alertNormalMove = true; break;
        case StateID::CounterStateID: alertCounter = true; break;
        case StateID::DashStateID: alertDash = true; break;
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
    alertDash = false;
}

// Guards the unchecked uses of the row, the parent and the opponent further down, so it must hold
// before Think or Carry is called.
bool AIControl::CanThink() const { return aiParam.has_value() && _parent && _parent->_oppenent; }

// Without a parent only the point and the task are filled in. Values known only to the calling
// state, such as comboIndex or chargeFull, are added by the thinking methods afterwards.
FightSnapshot AIControl::Snapshot(BrainPoint point) const {
    FightSnapshot f;
    f.point = point;
    f.task = currentTask;
    const NpcControl* npc = _parent.Get();
    if (!npc) return f;
    f.distance = GetOpDistance();
    f.ki = npc->KI();
    f.kiFull = npc->IsMaxKi();
    f.isMaxPowerLevel = npc->isMaxPowerLevel();
    if (const BaseCharacter* opponent = npc->_oppenent.Get()) {
        f.opponentMaxPowerLevel = opponent->isMaxPowerLevel();
        const StateID state = opponent->stateID();
        f.opponentStriking = state == StateID::AtkComboStateID || state == StateID::DashStateID;
        // True until WeighedStrike marks this state, so one strike is not weighed afresh on every
        // call.
        f.strikeUnweighed = f.opponentStriking && opponent->currentState != weighedStrike_;
    }
    f.canNormalMove = npc->normalMoveState->CanEnterState();
    f.canUltimateMove = npc->ultimateMoveState->CanEnterState();
    f.canDash = npc->dashState->CanEnterState();
    f.habits = habits_.Read(engine::Time::timeAsDouble());
    f.alerts = BrainAlerts{alertNormalMove, alertUltimateMove, alertAtkCombo, alertAtkStrong, alertCounter, alertDash};
    // Four combo states give 3, none gives -1; the cast comes before the subtraction so that an
    // empty list does not wrap around.
    f.lastComboStep = static_cast<int>(npc->atkComboState.size()) - 1;
    return f;
}

void AIControl::Think(FightSnapshot fight) {
    EngineDice dice;
    const BrainIntent intent = BrainPolicy::Decide(fight, *aiParam, dice);
    // Marked before Carry, while the opponent's state is still the one the decision was based on.
    if (fight.point == BrainPoint::Idle || fight.point == BrainPoint::Move || fight.point == BrainPoint::Charge) {
        WeighedStrike(fight);
    }
    Carry(intent, fight);
}

void AIControl::WeighedStrike(const FightSnapshot& fight) {
    // A strike out of range stays unmarked and can be weighed once it comes closer: with a range
    // of 3, distance 3 leaves it open and 2.9 marks it.
    if (!fight.strikeUnweighed || fight.distance >= aiParam->defend_move_range) return;
    if (const BaseCharacter* opponent = _parent ? _parent->_oppenent.Get() : nullptr) weighedStrike_ = opponent->currentState;
}

void AIControl::Go(BasicState* next, const BrainIntent& intent) {
    if (intent.delayed) {
        ExecuteState(next, intent.delay);
    } else {
        ChangeState(next);
    }
}

// Needs a parent, which the callers make sure of through CanThink.
void AIControl::Carry(const BrainIntent& intent, const FightSnapshot& fight) {
    NpcControl& npc = *_parent;
    currentTask = intent.task;
    if (intent.stop) npc.moveState->moveDirection = glm::vec2(0.0f);
    // A guarded combo lengthens the guard whatever else is decided.
    if (fight.point == BrainPoint::Block && intent.guardTime > 0.0f) npc.blockState->SetBlockTime(intent.guardTime);
    switch (intent.action) {
        case BrainAction::None: break;
        case BrainAction::Idle: ChangeState(npc.idleState.get()); break;
        case BrainAction::Approach:
            // Already moving, so only the direction is renewed; the move state is not entered
            // again.
            if (fight.point == BrainPoint::Move) {
                npc.moveState->moveDirection = npc.GetOpDirection();
            } else {
                ChangeState(npc.moveState.get());
            }
            break;
        case BrainAction::Combo: {
            // After combo step 1 the next is 2; from any other point the combo opens at 0. The
            // policy must not choose Combo once comboIndex has reached lastComboStep.
            const int step = fight.point == BrainPoint::ComboStep ? fight.comboIndex + 1 : 0;
            Go(npc.atkComboState[static_cast<size_t>(step)].get(), intent);
            break;
        }
        case BrainAction::StrongAtk: Go(npc.superMoveState.get(), intent); break;
        case BrainAction::Counter: Go(npc.counterState.get(), intent); break;
        case BrainAction::Charge: Go(npc.chargeEnergyState.get(), intent); break;
        case BrainAction::NormalMove:
            // When a blast has just finished, the move is reset in place for another one, and the
            // intent's delay plays no part. Dash below works the same way.
            if (fight.point == BrainPoint::BlastDone) {
                npc.normalMoveState->ResetMove();
            } else {
                Go(npc.normalMoveState.get(), intent);
            }
            break;
        case BrainAction::UltimateMove: Go(npc.ultimateMoveState.get(), intent); break;
        case BrainAction::Dash:
            if (fight.point == BrainPoint::Dash) {
                npc.dashState->ResetDash();
            } else {
                Go(npc.dashState.get(), intent);
            }
            break;
        case BrainAction::Block: BlockFor(intent.guardTime); break;
    }
}

void AIControl::IdleStateThinking() {
    NpcControl* npc = _parent.Get();
    // In training the computer's fighter stands still whatever its row says, unless the training
    // room set it to fight.
    if (!npc || (npc->trainingMode && !playsInTraining)) return;
    if (!CanThink()) return;
    if (isChangingState) {
        // Its own move waits for the reaction delay; a guard or a teleport may still answer.
        EngineDice dice;
        const FightSnapshot fight = Snapshot(BrainPoint::Idle);
        const BrainIntent answer = BrainPolicy::AnswerWhileWaiting(fight, *aiParam, dice);
        WeighedStrike(fight);
        // The pending move and its due time stay as they were.
        if (answer.action == BrainAction::None) return;
        // Cleared before Carry, because Carry may park a new delayed move that clearing afterwards
        // would wipe out.
        isChangingState = false;
        pendingNext_ = nullptr;
        Carry(answer, fight);
        return;
    }
    // Checked only with no move pending; a beaten opponent leads to the win state without asking
    // the policy.
    if (npc->_oppenent->isDead()) {
        ChangeState(npc->winState.get());
        return;
    }
    Think(Snapshot(BrainPoint::Idle));
}

void AIControl::MoveStateThinking() {
    if (isChangingState || !CanThink()) return;
    Think(Snapshot(BrainPoint::Move));
}

void AIControl::ChargeEnergyStateThinking(bool isMaxKi) {
    if (isChangingState || !CanThink()) return;
    FightSnapshot fight = Snapshot(BrainPoint::Charge);
    fight.chargeFull = isMaxKi;
    Think(fight);
}

void AIControl::AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard) {
    if (isChangingState || !CanThink()) return;
    FightSnapshot fight = Snapshot(BrainPoint::ComboStep);
    fight.comboIndex = comboIndex;
    fight.isHitOp = isHitOp;
    fight.isHitGuard = isHitGuard;
    Think(fight);
}

void AIControl::DashAtkThinging() {
    if (isChangingState || !CanThink()) return;
    Think(Snapshot(BrainPoint::Dash));
}

void AIControl::BlockStateThinking() {
    if (!CanThink()) return;
    if (isChangingState) {
        // The strike-back already waits for its reaction delay, which a further hit on the guard
        // does not start over: the guard only holds on until then.
        if (alertAtkCombo) _parent->blockState->SetBlockTime(BrainPolicy::kBlockExtensionTime);
        return;
    }
    Think(Snapshot(BrainPoint::Block));
}

// This and the next two think even while a move is pending; a new delayed move then replaces the
// old one.
void AIControl::NormalMoveThinging() {
    if (!CanThink()) return;
    Think(Snapshot(BrainPoint::BlastDone));
}

void AIControl::StrongAtkThinging() {
    if (!CanThink()) return;
    Think(Snapshot(BrainPoint::StrongAtkDone));
}

void AIControl::CounterThinging() {
    if (!CanThink()) return;
    Think(Snapshot(BrainPoint::CounterDone));
}

// Changes the label only, where ForceChangeTask and EndCurrentTask also send the fighter back to
// idle.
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

// Also cancels the pending move, but leaves the fighter in its present state.
void AIControl::ForceStopTask() {
    currentTask = TaskIndex::None;
    if (isChangingState) {
        isChangingState = false;
        pendingNext_ = nullptr;
    }
}

bool AIControl::WillActive(int rate) const {
    EngineDice dice;
    return BrainPolicy::WillActive(rate, dice);
}

// Gives 0 when there is no opponent to measure to, which looks the same as standing on top of one;
// check CanThink first.
float AIControl::GetOpDistance() const {
    const NpcControl* npc = _parent.Get();
    if (!npc || !npc->_oppenent || !_mTrans) return 0.0f;
    return glm::distance(_mTrans->position(), npc->_oppenent->transform().position());
}

// Needs a loaded row.
TaskIndex AIControl::ChooseMeleeTask() const {
    EngineDice dice;
    return BrainPolicy::ChooseMeleeTask(*aiParam, dice);
}

// There is one slot, so a second call overwrites the first. Called at 10.0 s with a delay of 0.3,
// the move is due at 10.3 s.
void AIControl::ExecuteState(BasicState* next, float delay) {
    isChangingState = true;
    pendingNext_ = next;
    pendingAt_ = engine::Time::timeAsDouble() + static_cast<double>(delay);
}

void AIControl::LateUpdate() {
    // The slack lets a clock that has summed up to 0.999999 s start a move due at 1 s in this
    // frame instead of the next.
    if (!isChangingState || engine::Time::timeAsDouble() + kTimeEpsilon < pendingAt_) return;
    BasicState* next = pendingNext_;
    // The slot is emptied before the change, so a state that thinks while being entered is not
    // held back, and a move it parks is kept.
    isChangingState = false;
    pendingNext_ = nullptr;
    ChangeState(next);
}

// Otherwise a parked move would start, long overdue, after the component is enabled again.
void AIControl::OnDisable() {
    isChangingState = false;
    pendingNext_ = nullptr;
}

void AIControl::BlockFor(float seconds) {
    NPCBlockState& block = *_parent->blockState;
    // Set first, so the guard's length is already there when the state is entered.
    block.SetBlockTime(seconds);
    ChangeState(&block);
}

// The brain's state changes all pass through here; a missing parent or a null state does nothing.
void AIControl::ChangeState(BasicState* next) {
    if (_parent && next) _parent->ChangeState(next);
}
