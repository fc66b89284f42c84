#pragma once

#include "game/combat/states/HitHardStateBase.h"

class NpcControl;

// The computer's hard hit reaction; being hit drops the brain's task.
class NPCHitHardState final : public HitHardStateBase {
public:
    explicit NPCHitHardState(NpcControl& parent);

    void EnterState() override;
    void CheckNextState() override;

private:
    NpcControl* _parent;
};
