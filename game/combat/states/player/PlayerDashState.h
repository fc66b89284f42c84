#pragma once

#include "game/combat/states/DashStateBase.h"

class PlayerControl;

// The player's teleport attack; TELEPORT again after the change time teleports again.
class PlayerDashState final : public DashStateBase {
public:
    explicit PlayerDashState(PlayerControl& parent);

    void CheckNextState() override;

private:
    PlayerControl* _parent;
};
