#pragma once

#include "game/combat/states/DashStateBase.h"

class NpcControl;

// The computer's teleport attack.
class NPCDashState final : public DashStateBase {
public:
    explicit NPCDashState(NpcControl& parent);

    void CheckNextState() override;
    // Teleports again in place, paying KI again.
    void ResetDash();

private:
    NpcControl* _parent;
};
