#pragma once

#include "game/combat/states/UltimateMoveStateBase.h"

class NpcControl;

// The computer's ultimate beam; in a struggle it pushes by itself at random intervals.
class NPCUltimateMoveState final : public UltimateMoveStateBase {
public:
    explicit NPCUltimateMoveState(NpcControl& parent);

    // Longest pause between two of its own pushes in a struggle, seconds.
    static constexpr float kMaxPushPause = 0.4f;
    
    void EnterState() override;
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

    float _pushUltimateMoveSpd = 0.0f;  // time until the next push

private:
    NpcControl* _parent;
};
