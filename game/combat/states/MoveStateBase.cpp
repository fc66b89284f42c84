/*
 * Turns a wanted direction into one frame of eased motion. MoveToward blends the stored velocity
 * toward the target speed, hands the step to the move controller and keeps the velocity it
 * reports. Facing, animation and ground effects follow from the result. moveSpeed must be filled
 * first, by LoadData or a subclass, or the target speed stays zero.
 */
#include "game/combat/states/MoveStateBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/FighterMoveController2D.h"
#include "game/effects/FighterEffectSpam.h"

namespace {

float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

MoveStateBase::MoveStateBase(BaseCharacter& fighter) : BasicState(StateID::MoveStateID), fighter_(fighter) {}

void MoveStateBase::LoadData() { moveSpeed = fighter_.currentPowerData().moveSpd; }

void MoveStateBase::MoveToward(glm::vec2 s) {
    FighterMoveController2D* mover = fighter_.moveHandler.Get();
    if (!mover) return;
    const float dt = engine::Time::deltaTime();
    // Lerp clamps this, so at a factor of 20 a 0.016 s frame closes 32% of the gap, and a frame of
    // 0.05 s or more lands on the target without overshooting.
    const float k = dt * smoothedMovementFactor;
    _velocity.x = Lerp(_velocity.x, s.x * moveSpeed.x, k);
    const glm::vec2 o = fighter_.GetOpDirection();
    // The bonus needs the input and the opponent on the same vertical side: with moveSpeed.y at
    // 100 and s.y at 1 the target is 150, otherwise 100.
    const bool towardOpponentHeight = (o.y < 0.0f && s.y < 0.0f) || (o.y > 0.0f && s.y > 0.0f);
    const float targetY = s.y * (towardOpponentHeight ? moveSpeed.y + kVerticalChaseBonus : moveSpeed.y);
    _velocity.y = Lerp(_velocity.y, targetY, k);
    mover->move(_velocity * dt);
    _velocity = mover->velocity;

    // Facing is settled before the animation is picked, because isFacingRight decides whether a
    // sideways move is forward or back.
    fighter_.UpdateFacingEnemy();
    const bool grounded = mover->isGrounded();
    FighterEffectSpam* fx = fighter_.effectSpam.Get();
    auto forwardDust = [&](bool flip) {
        if (grounded && timeSpamFX < 0.0f && fx) {
            fx->SpawnMoveFX(flip);
            timeSpamFX = kMoveFxCooldown;
        }
    };
    auto backSmoke = [&]() {
        if (grounded && timeSpamFX < 0.0f && fx) {
            fx->SpawnSmokeFX();
            timeSpamFX = kSmokeFxCooldown;
        }
    };
    // A tie counts as horizontal; zero input matches no inner branch, so no animation is
    // requested.
    if (std::fabs(s.x) < std::fabs(s.y)) {
        if (s.y > 0.0f) {
            fighter_.PlayAnimation(AnimationIndex::MOVE_UP);
        } else if (s.y < 0.0f) {
            fighter_.PlayAnimation(grounded ? AnimationIndex::IDLE : AnimationIndex::MOVE_DOWN);
        }
    } else if (s.x > 0.0f) {
        if (fighter_.isFacingRight) {
            fighter_.PlayAnimation(AnimationIndex::MOVE_FORWARD);
            forwardDust(false);
        } else {
            fighter_.PlayAnimation(AnimationIndex::MOVE_BACK);
            backSmoke();
        }
    } else if (s.x < 0.0f) {
        if (fighter_.isFacingRight) {
            fighter_.PlayAnimation(AnimationIndex::MOVE_BACK);
            backSmoke();
        } else {
            fighter_.PlayAnimation(AnimationIndex::MOVE_FORWARD);
            forwardDust(true);
        }
    }
    if (mover->becameGroundedThisFrame() && fx) fx->SpawnJumpFX();
    // Stops just below zero, which the effects' test needs; dust and smoke share this one timer.
    if (timeSpamFX >= 0.0f) timeSpamFX -= dt;
}
