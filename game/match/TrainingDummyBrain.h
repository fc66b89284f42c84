#pragma once

#include "engine/core/Object.h"
#include "game/combat/FighterBrain.h"
#include "game/match/TrainingSettings.h"

class AIControl;
class NpcControl;

// The training dummy's brain, put in front of the computer fighter's own for a training match:
// it stands, guards every strike, guards once it has been hit, answers strikes with its counter
// stance, or hands every decision to the computer's brain at a chosen AI row. The dummy still
// takes no damage.
class TrainingDummyBrain : public FighterBrain {
public:
    // A guard raised against a strike lasts at least this long, and each absorbed hit renews it.
    static constexpr float kGuardSeconds = 0.5f;
    // Against a blast in flight, and against the beam.
    static constexpr float kBlastGuardSeconds = 1.5f;
    static constexpr float kBeamGuardSeconds = 3.5f;
    // Once hit, the dummy that blocks after the first hit keeps guarding until the player has
    // left it alone this long.
    static constexpr float kCalmSeconds = 1.0f;

    engine::Ref<NpcControl> dummy;
    engine::Ref<AIControl> computer;  // the fighter's own brain; plays in the Computer behaviour

    // Puts itself in front of the fighter's own brain (kept for the Computer behaviour).
    void Attach(NpcControl& fighter);
    // Changes what the dummy does from now; a change ends what it was doing (back to idle).
    void SetBehaviour(DummyBehaviour behaviour, int aiRow);
    DummyBehaviour behaviour() const { return behaviour_; }
    // The dummy was hit since it last calmed down (the "block after first hit" guard is up).
    bool armed() const { return armed_; }

    void InitData() override;
    void Alert(StateID stateID) override;
    void AlertUltimateMove() override;
    void ResetAlertData() override;
    void IdleStateThinking() override;
    void MoveStateThinking() override;
    void AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard) override;
    void DashAtkThinging() override;
    void BlockStateThinking() override;
    void ChargeEnergyStateThinking(bool isMaxKi) override;
    void NormalMoveThinging() override;
    void StrongAtkThinging() override;
    void CounterThinging() override;
    void EndCurrentTask() override;
    void CompleteTask() override;
    void ForceStopTask() override;

    // The player's state is a strike that can reach the dummy (combo step, teleport strike, strong
    // attack) — what a guarding or countering dummy answers.
    static bool IsStrike(StateID state);

private:
    bool Computer() const { return behaviour_ == DummyBehaviour::Computer; }
    // In the Computer behaviour, hands the decision to the computer's brain: true when it did.
    template <class... Params, class... Args>
    bool Forward(void (AIControl::*decision)(Params...), Args... args);
    // The guard is up for this behaviour now.
    bool Guarding() const;
    void Guard(float seconds);
    void ToIdle();

    DummyBehaviour behaviour_ = DummyBehaviour::Stand;
    bool armed_ = false;
    float calm_ = 0.0f;  // seconds idle with the player not striking
};
