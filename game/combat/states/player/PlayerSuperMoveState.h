#pragma once

#include "game/combat/states/SuperMoveStateBase.h"

class PlayerControl;

// The player's strong dash attack (DASK).
class PlayerSuperMoveState final : public SuperMoveStateBase {
public:
    explicit PlayerSuperMoveState(PlayerControl& parent);

    void CheckNextState() override;

private:
    PlayerControl* _parent;
};
