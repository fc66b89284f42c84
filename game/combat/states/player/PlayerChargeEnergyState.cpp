/*
 * Supplies the shared charge with the player's KI cap, aura flags and exit rule.
 */
#include "game/combat/states/player/PlayerChargeEnergyState.h"

#include "game/combat/PlayerControl.h"
#include "game/effects/FighterEffectSpam.h"

PlayerChargeEnergyState::PlayerChargeEnergyState(PlayerControl& parent) : ChargeEnergyStateBase(parent), _parent(&parent) {}

void PlayerChargeEnergyState::CheckNextState() {
    // Both conditions must hold, so an early release still waits until waitTime is below zero.
    if (!_parent->inputCtr->charge && waitTime < 0.0f) _parent->ChangeState(_parent->idleState.get());
}

float PlayerChargeEnergyState::KiCap() const { return _parent->ChargeKiCap(); }

void PlayerChargeEnergyState::SetAuraFollowFlags() {
    FighterEffectSpam::temp_0 = true;
    FighterEffectSpam::temp_1 = false;
}
