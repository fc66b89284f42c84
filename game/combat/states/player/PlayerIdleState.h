#pragma once

#include "game/combat/states/BasicState.h"

class PlayerControl;

// Standing, facing the opponent; every action of the controls starts from here.
class PlayerIdleState final : public BasicState {
public:
    explicit PlayerIdleState(PlayerControl& parent);

    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;

private:
    PlayerControl* _parent;
};
