/*
 * Records the outcome, then shows the victory pose at once on the ground, or lets the fighter fall
 * first and poses on landing.
 */
#include "game/combat/states/WinStateBase.h"

#include "engine/core/Time.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/FighterMoveController2D.h"

WinStateBase::WinStateBase(BaseCharacter& fighter) : BasicState(StateID::NullStateID), fighter_(fighter) {}

void WinStateBase::EnterState() {
    RecordOutcome();
    fighter_.StopFacingEnemy();
    const bool grounded = fighter_.moveHandler && fighter_.moveHandler->isGrounded();
    fighter_.PlayAnimation(grounded ? AnimationIndex::WIN : AnimationIndex::MOVE_DOWN);
}

void WinStateBase::ExcuseState() {
    FighterMoveController2D* mover = fighter_.moveHandler.Get();
    if (!mover) return;
    // Comes before the grounded check, whose return would otherwise skip the pose on the landing
    // frame.
    if (mover->becameGroundedThisFrame()) fighter_.PlayAnimation(AnimationIndex::WIN);
    if (mover->isGrounded()) return;
    const float dt = engine::Time::deltaTime();
    // At 500, a 0.02 s frame adds 10 to the falling speed.
    _velocity.y -= gravity * dt;
    mover->move(_velocity * dt);
    _velocity = mover->velocity;
}
