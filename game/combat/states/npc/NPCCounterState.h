/*
 * Adds the brain's exit decision to the shared counter stance, overriding only the next-state
 * check.
 */
#pragma once

#include "game/combat/states/CounterStateBase.h"

class NpcControl;

// The computer's counter stance.
class NPCCounterState final : public CounterStateBase {
public:
    explicit NPCCounterState(NpcControl& parent);

    void CheckNextState() override;

private:
    NpcControl* _parent;
};
