#pragma once

#include "game/combat/states/ChargeEnergyStateBase.h"

class PlayerControl;

// Charging while CHARGE is held; the KI booster raises the cap.
class PlayerChargeEnergyState final : public ChargeEnergyStateBase {
public:
    explicit PlayerChargeEnergyState(PlayerControl& parent);

    void CheckNextState() override;

protected:
    float KiCap() const override;
    void SetAuraFollowFlags() override;

private:
    PlayerControl* _parent;
};
