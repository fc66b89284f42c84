/*
 * Declares the computer's form of the shared fallen state, overriding none of its methods.
 */
#pragma once

#include "game/combat/states/DeadStateBase.h"

class NpcControl;

// The computer's fallen fighter.
class NPCDeadState final : public DeadStateBase {
public:
    explicit NPCDeadState(NpcControl& parent);

private:
    NpcControl* _parent;
};
