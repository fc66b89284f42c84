#pragma once

#include "game/combat/states/HitNormalStateBase.h"

class NpcControl;

// The computer's normal hit reaction; being hit drops the brain's task.
class NPCHitNormalState final : public HitNormalStateBase {
public:
    explicit NPCHitNormalState(NpcControl& parent);

    void EnterState() override;
    void CheckNextState() override;

private:
    NpcControl* _parent;
};
