#pragma once

#include "game/combat/states/WinStateBase.h"

class PlayerControl;

// The player's victory: the match learns it won and keeps the HP for the next survival fight.
class PlayerWinState final : public WinStateBase {
public:
    explicit PlayerWinState(PlayerControl& parent);

protected:
    void RecordOutcome() override;

private:
    PlayerControl* _parent;
};
