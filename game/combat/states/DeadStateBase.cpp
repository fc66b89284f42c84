/*
 * Brings a beaten fighter to the ground, either at once or after a fall with gravity and
 * horizontal slow-down. Both routes end in Land, which sets landed_ and so stops all further
 * movement and keeps the landing from being announced twice.
 */
#include "game/combat/states/DeadStateBase.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/data/SoundIndex.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/FighterMoveController2D.h"
#include "game/effects/FighterEffectSpam.h"
#include "game/effects/GhostEffect.h"
#include "game/combat/FightHud.h"

DeadStateBase::DeadStateBase(BaseCharacter& fighter) : BasicState(StateID::NullStateID), fighter_(fighter) {}

void DeadStateBase::EnterState() {
    landed_ = false;
    const bool grounded = fighter_.moveHandler && fighter_.moveHandler->isGrounded();
    if (grounded) {
        Land();
        return;
    }
    if (GhostEffect* ghost = fighter_.ghostEffect.Get()) ghost->RunGhostFx(fighter_.currentPowerData().ghostColor);
    fighter_.PlayAnimation(AnimationIndex::DEAD);
    // The sign is the reverse of the facing, so a fighter facing right flies left.
    _velocity.x = fighter_.isFacingRight ? -kThrowSpeed : kThrowSpeed;
}

void DeadStateBase::ExcuseState() {
    FighterMoveController2D* mover = fighter_.moveHandler.Get();
    if (landed_ || !mover) return;
    if (mover->isGrounded()) {
        if (GhostEffect* ghost = fighter_.ghostEffect.Get()) ghost->StopGhostFx();
        Land();
        return;
    }
    const float dt = engine::Time::deltaTime();
    _velocity.y -= gravity * dt;
    const float slow = friction * dt;
    // Each sign is clamped at zero so the slow-down can't reverse the throw. With the default
    // values and a 0.02 s frame, 500 becomes 494 and -500 becomes -494, while gravity takes 18 off
    // the vertical speed.
    _velocity.x = _velocity.x > 0.0f ? std::max(0.0f, _velocity.x - slow) : std::min(0.0f, _velocity.x + slow);
    mover->move(_velocity * dt);
    // The next frame builds on the velocity the controller reports after the move, not on the one
    // requested.
    _velocity = mover->velocity;
}

void DeadStateBase::Land() {
    landed_ = true;
    fighter_.PlayAnimation(AnimationIndex::DEAD);
    if (FighterEffectSpam* fx = fighter_.effectSpam.Get()) fx->SpawnGroundSmashFX();
    fighter_.UpdateFacingEnemy();
    fighter_.PlaySound(SoundIndex::GROUND_SMASH);
    if (FightHud* gui = FightHud::Current()) gui->startShowDeadOne = true;
}
