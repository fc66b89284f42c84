#pragma once

#include "game/combat/states/BasicState.h"

class NpcControl;

// The computer's fighter standing; its brain decides every frame.
class NPCIdleState final : public BasicState {
public:
    explicit NPCIdleState(NpcControl& parent);

    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;

private:
    NpcControl* _parent;
};
