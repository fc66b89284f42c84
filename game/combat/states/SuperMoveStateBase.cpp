/*
 * Runs the dash in two phases split by _isHitOP. EnterState fixes the direction and starts at top
 * speed, and ExcuseState moves the fighter while the speed bleeds off, until moveTime has passed.
 * ReloadState cuts the dash short and starts the strike.
 */
#include "game/combat/states/SuperMoveStateBase.h"

#include "engine/core/Time.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/FighterMoveController2D.h"
#include "game/effects/CameraFxHandle.h"
#include "game/effects/GhostEffect.h"

SuperMoveStateBase::SuperMoveStateBase(BaseCharacter& fighter) : BasicState(StateID::SuperMoveStateID), fighter_(fighter) {}

void SuperMoveStateBase::LoadData() { stateData = fighter_.currentPowerData().superMoveData; }

void SuperMoveStateBase::EnterState() {
    _runStateTime = 0.0f;
    _pushSpeed = stateData.spdMax;
    _atkDirection = fighter_.GetAtkDirection();
    _isHitOP = false;
    fighter_.PlayAnimation(AnimationIndex::SUPER_ATK_DASH);
    if (GhostEffect* ghost = fighter_.ghostEffect.Get()) ghost->RunGhostFx(fighter_.currentPowerData().ghostColor);
    fighter_.PlaySound(stateData.pushSound);
    if (CameraFxHandle* camera = CameraFxHandle::Current()) camera->ShakeShort();
}

void SuperMoveStateBase::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    _isHitOP = true;
    // Restarted so that the time now counts from the start of the strike.
    _runStateTime = 0.0f;
    if (GhostEffect* ghost = fighter_.ghostEffect.Get()) ghost->StopGhostFx();
    fighter_.PlayAnimation(AnimationIndex::SUPER_ATK);
    fighter_.PlaySound(stateData.atkSound);
}

void SuperMoveStateBase::ExcuseState() {
    const float dt = engine::Time::deltaTime();
    if (!_isHitOP && _runStateTime < stateData.moveTime) {
        if (FighterMoveController2D* mover = fighter_.moveHandler.Get()) mover->moveATK(_atkDirection * _pushSpeed * dt);
        // Friction takes a share of the current speed: 1000 with friction 2 and a 0.01 s frame
        // drops to 980.
        _pushSpeed -= _pushSpeed * stateData.friction * dt;
        // A frame with friction * dt above 1 would make the speed negative and send the dash
        // backwards.
        if (_pushSpeed <= 0.0f) _pushSpeed = 0.0f;
    } else if (GhostEffect* ghost = fighter_.ghostEffect.Get()) {
        ghost->StopGhostFx();
    }
    _runStateTime += dt;
}

void SuperMoveStateBase::ExitState() {
    // Leaving in mid-dash never reaches the stop in ExcuseState, so the trail is ended here too.
    if (GhostEffect* ghost = fighter_.ghostEffect.Get()) ghost->StopGhostFx();
}
