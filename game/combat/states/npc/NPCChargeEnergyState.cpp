/*
 * Leaves the end of the charge to the brain, telling it at each check whether KI is full.
 */
#include "game/combat/states/npc/NPCChargeEnergyState.h"

#include "game/combat/FighterBrain.h"
#include "game/combat/NpcControl.h"
#include "game/effects/FighterEffectSpam.h"

NPCChargeEnergyState::NPCChargeEnergyState(NpcControl& parent) : ChargeEnergyStateBase(parent), _parent(&parent) {}

void NPCChargeEnergyState::CheckNextState() {
    if (FighterBrain* brain = _parent->aiControl.Get()) brain->ChargeEnergyStateThinking(isMaxKi);
}

float NPCChargeEnergyState::KiCap() const { return _parent->currentPowerData().maxKI; }

void NPCChargeEnergyState::SetAuraFollowFlags() {
    // These flags are static, shared by both fighters, so both are set here rather than assumed.
    FighterEffectSpam::temp_0 = false;
    FighterEffectSpam::temp_1 = true;
}
