#pragma once

#include "game/combat/states/BasicState.h"

// The state of a fighter between its set-up and the start of the fight: it does nothing.
class NullState final : public BasicState {
public:
    NullState() : BasicState(StateID::NullStateID) {}
};
