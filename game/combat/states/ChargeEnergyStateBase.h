#pragma once

#include "game/combat/states/BasicState.h"

class BaseCharacter;

// Charging KI, or transforming into the next form when KI is already at the cap on entry.
class ChargeEnergyStateBase : public BasicState {
public:
    explicit ChargeEnergyStateBase(BaseCharacter& fighter);

    void EnterState() override;
    void ExcuseState() override;
    void ExitState() override;

    bool isActiveCharge = false;  // KI is flowing in
    float waitTime = 0.0f;        // start-up delay still to run
    bool isMaxKi = false;         // KI is full at the last form

protected:
    // The most KI charging reaches in the current form.
    virtual float KiCap() const = 0;
    // Sets the effect spawner's class-wide follow flags the way this side does.
    virtual void SetAuraFollowFlags() = 0;

    BaseCharacter& fighter_;
};
