/*
 * The shared base runs the counter; the override here picks the state after it.
 */
#pragma once

#include "game/combat/states/CounterStateBase.h"

class PlayerControl;

// The player's counter stance (PUNCH).
class PlayerCounterState final : public CounterStateBase {
public:
    explicit PlayerCounterState(PlayerControl& parent);

    void CheckNextState() override;

private:
    PlayerControl* _parent;
};
