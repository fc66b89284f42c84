#pragma once

#include "game/combat/states/UltimateMoveStateBase.h"

class PlayerControl;

// The player's ultimate beam (VORTHA); in a struggle every screen tap pushes.
class PlayerUltimateMoveState final : public UltimateMoveStateBase {
public:
    explicit PlayerUltimateMoveState(PlayerControl& parent);

    void EnterState() override;
    // The beam's news: struggle started, beam finished, struggle lost.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

private:
    PlayerControl* _parent;
};
