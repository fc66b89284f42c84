/*
 * Throws a fighter away from its opponent after a hard hit, turning it back at walls and the upper
 * edge and laying it down on landing. Entry and ReloadState both start the throw from hitData,
 * which must already hold the new hit when either runs. While the move time lasts, ExcuseState
 * steers and slows the throw; after that it only ends the ghost effect.
 */
#include "game/combat/states/HitHardStateBase.h"

#include "engine/core/Time.h"
#include "game/data/SoundIndex.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/FighterMoveController2D.h"
#include "game/effects/FighterEffectSpam.h"
#include "game/effects/GhostEffect.h"

HitHardStateBase::HitHardStateBase(BaseCharacter& fighter, int exitSortingOrder)
    : BasicState(StateID::HitHardStateID), fighter_(fighter), exitSortingOrder_(exitSortingOrder) {
    // Every hit copies its record in here; with room for any effect path, no hit allocates.
    hitData.hitFx.reserve(HitData::kHitFxReserve);
}

void HitHardStateBase::EnterState() {
    // Opens the fighter to the opponent's dash, whose CanEnterState tests this flag; landing or
    // leaving the state closes it.
    fighter_.canBeDashAtk = true;
    fighter_.ForceFacingEnemy();
    fighter_.PlayAnimation(AnimationIndex::HIT_HARD);
    GhostEffect* ghost = fighter_.ghostEffect.Get();
    if (ghost) {
        ghost->RunGhostFx(fighter_.currentPowerData().ghostColor);
        ghost->SetSprSortingOrder(0);
    }
    _runStateTime = 0.0f;
    _hitSpeed = hitData.pushForce;
    hitDirection = -fighter_.GetOpDirection();
}

void HitHardStateBase::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    fighter_.ForceFacingEnemy();
    if (GhostEffect* ghost = fighter_.ghostEffect.Get()) ghost->RunGhostFx(fighter_.currentPowerData().ghostColor);
    fighter_.PlayAnimation(AnimationIndex::HIT_HARD);
    fighter_.UpdateFacingEnemy();
    hitDirection = -fighter_.GetOpDirection();
    // A further hit replaces what is left of the throw: the clock and speed start over and don't
    // add up.
    _runStateTime = 0.0f;
    _hitSpeed = hitData.pushForce;
}

void HitHardStateBase::ExcuseState() {
    const float dt = engine::Time::deltaTime();
    FighterMoveController2D* mover = fighter_.moveHandler.Get();
    if (_runStateTime < hitData.moveTime && mover) {
        // Bounce only off the edge the throw is heading into, so a fighter pressed against a
        // wall is sent back out instead of turning round every frame.
        const CharacterCollisionState2D& touch = mover->collisionState;
        // The sign test is what stops the flicker: touching the left wall, a direction of -1
        // becomes 1, and if the touch is still reported next frame the direction no longer matches
        // and stays 1.
        if ((touch.left && hitDirection.x < 0.0f) || (touch.right && hitDirection.x > 0.0f)) hitDirection.x = -hitDirection.x;
        if (touch.above && hitDirection.y > 0.0f) hitDirection.y = -hitDirection.y;
        if (mover->becameGroundedThisFrame()) {
            // Drops the sideways part, so the fighter stops sliding where it lands.
            hitDirection.x = 0.0f;
            fighter_.PlayAnimation(AnimationIndex::DEAD);
            if (FighterEffectSpam* fx = fighter_.effectSpam.Get()) fx->SpawnGroundSmashFX();
            fighter_.UpdateFacingEnemy();
            fighter_.canBeDashAtk = false;
            fighter_.PlaySound(SoundIndex::GROUND_SMASH);
        }
        mover->move(hitDirection * _hitSpeed * dt);
        // The loss is proportional to the speed: 100 with friction 2 and a 0.1 s frame gives 80,
        // then 64. The clamp matters when friction times the frame time exceeds 1, which would
        // otherwise turn the speed negative.
        _hitSpeed -= _hitSpeed * hitData.friction * dt;
        if (_hitSpeed <= 0.0f) _hitSpeed = 0.0f;
    } else if (GhostEffect* ghost = fighter_.ghostEffect.Get()) {
        ghost->StopGhostFx();
    }
    _runStateTime += dt;
}

void HitHardStateBase::ExitState() {
    fighter_.canBeDashAtk = false;
    if (GhostEffect* ghost = fighter_.ghostEffect.Get()) {
        ghost->StopGhostFx();
        // Undoes the order 0 set on entry, using the value given to the constructor.
        ghost->SetSprSortingOrder(exitSortingOrder_);
    }
}
