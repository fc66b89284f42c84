/*
 * Leaves the dash itself to the shared base and overrides just the way out.
 */
#pragma once

#include "game/combat/states/SuperMoveStateBase.h"

class NpcControl;

// The computer's strong dash attack.
class NPCSuperMoveState final : public SuperMoveStateBase {
public:
    explicit NPCSuperMoveState(NpcControl& parent);

    void CheckNextState() override;

private:
    NpcControl* _parent;
};
