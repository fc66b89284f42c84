/*
 * Runs the player's beam from charge to end. EnterState aims at the opponent, ExcuseState steps
 * the effects, the launch and the pushes, and ReloadState acts on the beam's news. Once a struggle
 * starts, the timeout in CheckNextState is off, so the end comes through ReloadState or from
 * outside. ExitState therefore does the clean-up for every way out.
 */
#include "game/combat/states/player/PlayerUltimateMoveState.h"

#include "engine/core/Time.h"
#include "game/audio/Vibration.h"
#include "game/combat/PlayerControl.h"
#include "game/combat/states/SuperSkillReloadParam.h"
#include "game/combat/FightHud.h"

PlayerUltimateMoveState::PlayerUltimateMoveState(PlayerControl& parent) : UltimateMoveStateBase(parent), _parent(&parent) {}

void PlayerUltimateMoveState::EnterState() {
    _parent->ForceFacingEnemy();
    BeginMove(glm::vec3(_parent->GetOpDirection(), 0.0f));
    Vibration::UltimateMoveStart();
}

void PlayerUltimateMoveState::ReloadState(const ReloadStateParam* reloadData) {
    const auto* beam = dynamic_cast<const SuperSkillReloadParam*>(reloadData);
    if (!beam) return;
    // Tested first, so a lost struggle wins over the other two flags if several are set.
    if (beam->isLosehitFight) {
        LoseStruggle();
    } else if (beam->isEndSkill) {
        _parent->ChangeState(_parent->idleState.get());
    } else if (beam->isHitSuperSkill) {
        hitUltimateMove = true;
        if (FightHud* gui = FightHud::Current()) gui->ShowPushButton(true);
    }
}

void PlayerUltimateMoveState::ExcuseState() {
    PlayerControl& p = *_parent;
    if (_runStateTime < stateData.chargeEnergyTime) {
        // The flag doubles as a latch: the opponent is alerted once per charge, not on every frame
        // of it.
        if (!p.canBeDashAtk) {
            if (BaseCharacter* opponent = p._oppenent.Get()) opponent->AlertUltimateMove();
            p.canBeDashAtk = true;
        }
    } else {
        p.canBeDashAtk = false;
    }
    SpawnDueEffects();
    LaunchBeamWhenDue(false);
    if (hitUltimateMove && p.inputCtr->screenTab) Push();
    _runStateTime += engine::Time::deltaTime();
}

void PlayerUltimateMoveState::CheckNextState() {
    if (!hitUltimateMove && _runStateTime > stateData.endTime) _parent->ChangeState(_parent->idleState.get());
}

void PlayerUltimateMoveState::ExitState() {
    _parent->canBeDashAtk = false;
    // A struggle cut short by a hit would otherwise leave the push button on screen.
    if (hitUltimateMove) {
        if (FightHud* gui = FightHud::Current()) gui->ShowPushButton(false);
    }
    ReturnKeptObjects();
    Vibration::CancelAll();
}
