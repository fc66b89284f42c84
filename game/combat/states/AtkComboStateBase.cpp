/*
 * Plays one step of a melee combo as a lunge that slows down. LoadData copies the step's record
 * from the fighter's current form, entry resets the timer, speed and hit flags, and each frame
 * moves the fighter until the move time ends or ReloadState reports contact. The landed-hit flag
 * set there also decides at exit whether KI is paid.
 */
#include "game/combat/states/AtkComboStateBase.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/states/AtkReloadParam.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/FighterMoveController2D.h"
#include "game/effects/GhostEffect.h"

AtkComboStateBase::AtkComboStateBase(BaseCharacter& fighter, int comboIndex)
    : BasicState(StateID::AtkComboStateID), _comboIndex(comboIndex), fighter_(fighter) {}

const char* AtkComboStateBase::AnimationOf(int comboIndex) {
    switch (comboIndex) {
        case 0: return AnimationIndex::ATK_COMBO_0;
        case 1: return AnimationIndex::ATK_COMBO_1;
        case 2: return AnimationIndex::ATK_COMBO_2;
        default: return AnimationIndex::ATK_COMBO_3;
    }
}

void AtkComboStateBase::LoadData() {
    const auto& steps = fighter_.currentPowerData().atkData;
    // A form with fewer steps than this index leaves the earlier record in place instead of
    // reading past the end.
    if (_comboIndex < static_cast<int>(steps.size())) stateData = steps[static_cast<std::size_t>(_comboIndex)];
}

void AtkComboStateBase::EnterState() {
    _runStateTime = 0.0f;
    _atkSpeed = stateData.spdMax;
    _atkDirection = fighter_.GetAtkDirection();
    _isHitOP = false;
    _isHitBlock = false;
    fighter_.PlayAnimation(AnimationOf(_comboIndex));
    fighter_.UpdateFacingEnemy();
    if (GhostEffect* ghost = fighter_.ghostEffect.Get()) ghost->RunGhostFx(fighter_.currentPowerData().ghostColor);
    fighter_.PlaySound(stateData.atkSound);
}

void AtkComboStateBase::ReloadState(const ReloadStateParam* reloadData) {
    // A null parameter or one of another type fails the cast, and the flags then keep their
    // values.
    if (const auto* atk = dynamic_cast<const AtkReloadParam*>(reloadData)) {
        _isHitOP = atk->isHitOP;
        _isHitBlock = atk->isHitBlock;
    }
}

void AtkComboStateBase::ExcuseState() {
    const float dt = engine::Time::deltaTime();
    if (!_isHitOP && !_isHitBlock && _runStateTime < stateData.moveTime) {
        if (FighterMoveController2D* mover = fighter_.moveHandler.Get()) mover->moveATK(_atkDirection * _atkSpeed * dt);
        // Friction is a loss per second: speed 100 with friction 200 drops to 80 after a 0.1 s
        // frame. The clamp at zero keeps the lunge from running backwards.
        _atkSpeed = std::max(0.0f, _atkSpeed - stateData.friction * dt);
    } else if (GhostEffect* ghost = fighter_.ghostEffect.Get()) {
        ghost->StopGhostFx();
    }
    _runStateTime += dt;
}

void AtkComboStateBase::ExitState() {
    if (_isHitOP && fighter_.KI() < fighter_.currentPowerData().maxKI) {
        fighter_.SetKI(fighter_.KI() + BaseCharacter::kComboKiReward);
    }
    if (GhostEffect* ghost = fighter_.ghostEffect.Get()) ghost->StopGhostFx();
}
