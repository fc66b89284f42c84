/*
 * Sits in the fighter's aiControl slot and sends its decision callbacks one of two ways. In the
 * Computer behaviour they go to the brain that was there before; in the others the dummy reacts
 * here, to strikes from idle thinking and to blasts and the beam from the alerts. armed_ and calm_
 * carry the guard that follows a first hit: ForceStopTask raises it and IdleStateThinking times it
 * out. Attach has to run before SetBehaviour, which works through the references Attach stores.
 */
#include "game/match/TrainingDummyBrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ai/AIControl.h"
#include "game/combat/NpcControl.h"

// The result tells whether the Computer behaviour is on, not whether a brain took the call. With
// that behaviour on and no computer brain, the decision is dropped and the caller still skips the
// dummy's own reaction.
template <class... Params, class... Args>
bool TrainingDummyBrain::Forward(void (AIControl::*decision)(Params...), Args... args) {
    if (!Computer()) return false;
    if (AIControl* ai = computer.Get()) (ai->*decision)(args...);
    return true;
}

void TrainingDummyBrain::Attach(NpcControl& fighter) {
    dummy = &fighter;
    // Only the first brain found is kept. By a second Attach the slot already holds this object,
    // which is no AIControl, so the check keeps the real brain from being looked for again.
    if (!computer) {
        if (auto* own = dynamic_cast<AIControl*>(fighter.aiControl.Get())) computer = own;
    }
    fighter.aiControl = this;
}

void TrainingDummyBrain::SetBehaviour(DummyBehaviour behaviour, int aiRow) {
    AIControl* ai = computer.Get();
    if (ai) {
        // The computer's task is stopped directly and not through this class's ForceStopTask,
        // which counts as a hit and would arm the guard.
        ai->ForceStopTask();
        ai->playsInTraining = behaviour == DummyBehaviour::Computer;
        if (behaviour == DummyBehaviour::Computer) ai->UseAiRow(aiRow);
    }
    const bool changed = behaviour != behaviour_;
    behaviour_ = behaviour;
    armed_ = false;
    calm_ = 0.0f;
    // Only a new behaviour breaks off the current state. A new AI row alone, say 2 to 3 under
    // Computer, leaves the dummy in the state it is in.
    if (changed) ToIdle();
}

bool TrainingDummyBrain::IsStrike(StateID state) {
    return state == StateID::AtkComboStateID || state == StateID::DashStateID || state == StateID::SuperMoveStateID;
}

bool TrainingDummyBrain::Guarding() const {
    return behaviour_ == DummyBehaviour::BlockAll || (behaviour_ == DummyBehaviour::BlockAfterFirstHit && armed_);
}

void TrainingDummyBrain::Guard(float seconds) {
    NpcControl* npc = dummy.Get();
    if (!npc || npc->isDead()) return;
    const StateID now = npc->stateID();
    if (now != StateID::IdleStateID && now != StateID::BlockStateID) return;  // reeling: too late
    // A dummy already blocking only gets its time set again; ChangeState is for entering the block
    // from idle.
    npc->blockState->SetBlockTime(seconds);
    if (now != StateID::BlockStateID) npc->ChangeState(npc->blockState.get());
}

void TrainingDummyBrain::ToIdle() {
    NpcControl* npc = dummy.Get();
    if (!npc || npc->isDead() || npc->stateID() == StateID::NullStateID) return;
    const StateID now = npc->stateID();
    // A hit reaction runs its course; it comes back through EndCurrentTask.
    if (now == StateID::HitNormalStateID || now == StateID::HitHardStateID || now == StateID::IdleStateID) return;
    npc->ChangeState(npc->idleState.get());
}

void TrainingDummyBrain::InitData() {
    if (AIControl* ai = computer.Get()) ai->InitData();
}

void TrainingDummyBrain::Alert(StateID stateID) {
    if (Forward(&AIControl::Alert, stateID)) return;
    if (Guarding() && stateID == StateID::NormalMoveStateID) Guard(kBlastGuardSeconds);
}

void TrainingDummyBrain::AlertUltimateMove() {
    if (Forward(&AIControl::AlertUltimateMove)) return;
    if (Guarding()) Guard(kBeamGuardSeconds);
}

void TrainingDummyBrain::ResetAlertData() {
    // Passed on in every behaviour, like InitData, so the computer's brain is kept up to date
    // while it isn't deciding.
    if (AIControl* ai = computer.Get()) ai->ResetAlertData();
}

void TrainingDummyBrain::IdleStateThinking() {
    if (Forward(&AIControl::IdleStateThinking)) return;
    NpcControl* npc = dummy.Get();
    const BaseCharacter* player = npc ? npc->_oppenent.Get() : nullptr;
    if (!player || player->isDead()) return;
    const bool striking = IsStrike(player->stateID());
    if (behaviour_ == DummyBehaviour::BlockAfterFirstHit && armed_) {
        // Calm time adds up only while the dummy is idle, since this runs from idle thinking; a
        // strike sets it back to zero. After 0.9 s of calm, one strike means a full kCalmSeconds
        // must pass again before the guard drops.
        calm_ = striking ? 0.0f : calm_ + engine::Time::deltaTime();
        if (calm_ > kCalmSeconds) armed_ = false;
    }
    if (!striking) return;
    if (Guarding()) {
        Guard(kGuardSeconds);
    } else if (behaviour_ == DummyBehaviour::Counter) {
        npc->ChangeState(npc->counterState.get());
    }
}

void TrainingDummyBrain::MoveStateThinking() {
    if (!Forward(&AIControl::MoveStateThinking)) ToIdle();
}

void TrainingDummyBrain::AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard) {
    Forward(&AIControl::AtkComboThinking, comboIndex, isHitOp, isHitGuard);
}

void TrainingDummyBrain::DashAtkThinging() { Forward(&AIControl::DashAtkThinging); }

void TrainingDummyBrain::BlockStateThinking() {
    if (Forward(&AIControl::BlockStateThinking)) return;
    // Every absorbed hit renews the guard, so a long string is held to its end.
    if (Guarding()) Guard(kGuardSeconds);
}

void TrainingDummyBrain::ChargeEnergyStateThinking(bool isMaxKi) {
    if (!Forward(&AIControl::ChargeEnergyStateThinking, isMaxKi)) ToIdle();
}

void TrainingDummyBrain::NormalMoveThinging() {
    if (!Forward(&AIControl::NormalMoveThinging)) ToIdle();
}

void TrainingDummyBrain::StrongAtkThinging() {
    if (!Forward(&AIControl::StrongAtkThinging)) ToIdle();
}

void TrainingDummyBrain::CounterThinging() {
    if (!Forward(&AIControl::CounterThinging)) ToIdle();
}

// Unlike ToIdle this also leaves a hit reaction, which is how a reeling dummy gets back to idle.
void TrainingDummyBrain::EndCurrentTask() {
    if (Forward(&AIControl::EndCurrentTask)) return;
    NpcControl* npc = dummy.Get();
    if (npc && !npc->isDead()) npc->ChangeState(npc->idleState.get());
}

void TrainingDummyBrain::CompleteTask() { Forward(&AIControl::CompleteTask); }

void TrainingDummyBrain::ForceStopTask() {
    // Called as a hit reaction begins: the dummy that blocks after the first hit now guards.
    if (behaviour_ == DummyBehaviour::BlockAfterFirstHit) {
        armed_ = true;
        calm_ = 0.0f;
    }
    if (AIControl* ai = computer.Get()) ai->ForceStopTask();
}
