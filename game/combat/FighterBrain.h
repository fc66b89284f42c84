#pragma once

#include "engine/core/Component.h"
#include "game/combat/states/StateID.h"

// The computer fighter's brain as its fighter and its states see it: told what the opponent
// starts, and asked at each state's hand-off point, where a player's state would read the
// controls. The AI implements it; a computer fighter without a brain stands still.
class FighterBrain : public engine::Component {
public:
    // Finds the fighter and the AI row the match chose.
    virtual void InitData() = 0;

    // The opponent entered a state.
    virtual void Alert(StateID stateID) = 0;
    // The opponent's ultimate move began its charge-up.
    virtual void AlertUltimateMove() = 0;
    // End of the computer fighter's frame: every alert has had its one frame.
    virtual void ResetAlertData() = 0;

    // Decisions, each at its state's hand-off point.
    virtual void IdleStateThinking() = 0;
    virtual void MoveStateThinking() = 0;
    virtual void AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard) = 0;
    virtual void DashAtkThinging() = 0;
    virtual void BlockStateThinking() = 0;
    virtual void ChargeEnergyStateThinking(bool isMaxKi) = 0;
    virtual void NormalMoveThinging() = 0;
    virtual void StrongAtkThinging() = 0;
    virtual void CounterThinging() = 0;

    // Drops the task and goes to idle at once.
    virtual void EndCurrentTask() = 0;
    // Drops the task; the state stays.
    virtual void CompleteTask() = 0;
    // Drops the task and cancels a waiting delayed change (the fighter was hit).
    virtual void ForceStopTask() = 0;
};
