/*
 * Pushes a fighter back from its opponent after an ordinary hit, with the speed fading over the
 * hit's move time. Entry and ReloadState share Restart, which takes everything from hitData, so
 * the new hit must be stored there before either is called.
 */
#include "game/combat/states/HitNormalStateBase.h"

#include "engine/core/Time.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/FighterMoveController2D.h"
#include "game/data/HitDirection.h"
#include "game/effects/GhostEffect.h"

HitNormalStateBase::HitNormalStateBase(BaseCharacter& fighter, int exitSortingOrder)
    : BasicState(StateID::HitNormalStateID), fighter_(fighter), exitSortingOrder_(exitSortingOrder) {
    // Every hit copies its record in here; with room for any effect path, no hit allocates.
    hitData.hitFx.reserve(HitData::kHitFxReserve);
}

void HitNormalStateBase::EnterState() {
    if (GhostEffect* ghost = fighter_.ghostEffect.Get()) ghost->SetSprSortingOrder(0);
    Restart();
}

void HitNormalStateBase::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    // The sorting order is left alone, since entry has already set it and it holds until
    // ExitState.
    Restart();
}

void HitNormalStateBase::Restart() {
    fighter_.ForceFacingEnemy();
    switch (hitData.hitDirection) {
        case HitDirection::Horizontal: fighter_.PlayAnimation(AnimationIndex::HIT_NORMAL_1); break;
        case HitDirection::Vertical: fighter_.PlayAnimation(AnimationIndex::HIT_NORMAL_0); break;
        // Leaves the current animation running; the push below still applies.
        case HitDirection::None: break;
    }
    hitDirection = -fighter_.GetOpDirection();
    // Starting over means a hit during the reaction gets its full push and move time, however much
    // of the previous one was left.
    _runStateTime = 0.0f;
    _hitSpeed = hitData.pushForce;
}

void HitNormalStateBase::ExcuseState() {
    const float dt = engine::Time::deltaTime();
    if (_runStateTime < hitData.moveTime) {
        if (FighterMoveController2D* mover = fighter_.moveHandler.Get()) mover->move(hitDirection * _hitSpeed * dt);
        // Loses a share of the current speed: 50 with friction 4 and a 0.05 s frame gives 40, then
        // 32.
        _hitSpeed -= _hitSpeed * hitData.friction * dt;
        if (_hitSpeed <= 0.0f) _hitSpeed = 0.0f;
    }
    _runStateTime += dt;
}

void HitNormalStateBase::ExitState() {
    if (GhostEffect* ghost = fighter_.ghostEffect.Get()) ghost->SetSprSortingOrder(exitSortingOrder_);
}
