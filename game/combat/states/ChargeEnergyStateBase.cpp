/*
 * Fills the fighter's KI over time, or spends KI to move up a form, depending on how full it is on
 * entry. Both routes then share one countdown in ExcuseState: once waitTime drops below zero KI
 * starts to flow, and reaching the cap ends the flow. After a transformation, charging therefore
 * goes on by itself. Derived classes supply the cap and the aura's follow flags.
 */
#include "game/combat/states/ChargeEnergyStateBase.h"

#include "engine/core/Time.h"
#include "game/data/SoundIndex.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/FighterMoveController2D.h"
#include "game/effects/CameraFxHandle.h"
#include "game/effects/FighterEffectSpam.h"

namespace {

// No start-up delay left: releasing CHARGE ends the state at once.
constexpr float kNoDelay = -1.0f;

}  // namespace

ChargeEnergyStateBase::ChargeEnergyStateBase(BaseCharacter& fighter)
    : BasicState(StateID::ChargeEnergyStateID), fighter_(fighter) {}

void ChargeEnergyStateBase::EnterState() {
    isMaxKi = false;
    if (fighter_.KI() < KiCap()) {
        fighter_.PlayAnimation(AnimationIndex::CHARGE);
        waitTime = fighter_.currentPowerData().chargeEnergyData.waitTime;
        isActiveCharge = false;
        return;
    }
    if (fighter_.isMaxPowerLevel()) {
        // Full at the last form: nothing to charge or become. The stance is only held while
        // CHARGE is, so letting go stands the fighter down at once.
        isMaxKi = true;
        waitTime = kNoDelay;
        fighter_.PlayAnimation(AnimationIndex::IDLE);
        return;
    }
    // Everything after PowerUpLevel reads currentPowerData afresh, so the aura colour and
    // tranformTime belong to the form that is current by then; moving those reads above it would
    // use the old form's values.
    fighter_.SetKI(fighter_.KI() - BaseCharacter::kTransformKiCost);
    fighter_.PowerUpLevel();
    SetAuraFollowFlags();
    FighterEffectSpam* fx = fighter_.effectSpam.Get();
    if (fx) fx->ShowAuraTranform(true, fighter_.currentPowerData().kiColor);
    fighter_.PlayAnimation(AnimationIndex::TRANSFORM);
    fighter_.PlaySound(SoundIndex::TRANSFORM);
    if (fx) fx->ActiveSuperAuraFX();
    isActiveCharge = false;
    waitTime = fighter_.currentPowerData().chargeEnergyData.tranformTime;
}

void ChargeEnergyStateBase::ExcuseState() {
    const float dt = engine::Time::deltaTime();
    const float cap = KiCap();
    FighterEffectSpam* fx = fighter_.effectSpam.Get();
    if (isMaxKi) {
        // Nothing flows any more; only the cap below holds.
    } else if (isActiveCharge) {
        // The test comes before the gain, so the frame that fills the bar still counts as charging
        // and the switch to the idle stance follows one frame later.
        if (fighter_.KI() < cap) {
            fighter_.SetKI(fighter_.KI() + dt * fighter_.currentPowerData().chargeEnergyData.recoverySpd);
        } else {
            isMaxKi = true;
            if (fx) fx->ShowAura(false, true, engine::Color::White());
            fighter_.PlayAnimation(AnimationIndex::IDLE);
        }
    } else {
        // The countdown is tested before it is reduced, and zero still waits: a waitTime of 0.5
        // with 0.25 s frames is seen as 0.5, 0.25, 0 and -0.25, so charging starts on the fourth
        // frame. KI begins to rise on the frame after that.
        if (waitTime < 0.0f) {
            isActiveCharge = true;
            if (CameraFxHandle* camera = CameraFxHandle::Current()) camera->ShakeNormal();
            fighter_.PlayAnimation(AnimationIndex::CHARGE);
            SetAuraFollowFlags();
            if (fx) {
                fx->ShowAuraTranform(false, engine::Color::White());
                const bool grounded = fighter_.moveHandler && fighter_.moveHandler->isGrounded();
                fx->ShowAura(true, grounded, fighter_.currentPowerData().kiColor);
            }
        }
        waitTime -= dt;
    }
    // Runs in every phase. It trims the overshoot of a frame's gain, for example 99.5 plus 1 back
    // to a cap of 100.
    if (fighter_.KI() > cap) fighter_.SetKI(cap);
    fighter_.UpdateFacingEnemy();
}

void ChargeEnergyStateBase::ExitState() {
    // The flags are class-wide, so the other fighter may have changed them since entry; they are
    // set again before the aura calls.
    SetAuraFollowFlags();
    if (FighterEffectSpam* fx = fighter_.effectSpam.Get()) {
        fx->ShowAuraTranform(false, engine::Color::White());
        fx->ShowAura(false, true, engine::Color::White());
    }
}
