#pragma once

#include "game/combat/states/ChargeEnergyStateBase.h"

class NpcControl;

// The computer's charge; its cap has no booster and the brain ends it.
class NPCChargeEnergyState final : public ChargeEnergyStateBase {
public:
    explicit NPCChargeEnergyState(NpcControl& parent);

    void CheckNextState() override;

protected:
    float KiCap() const override;
    void SetAuraFollowFlags() override;

private:
    NpcControl* _parent;
};
