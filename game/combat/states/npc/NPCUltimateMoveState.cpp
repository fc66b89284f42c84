/*
 * Runs the computer's beam from charge to end. ReloadState takes the beam's news, and ExcuseState
 * advances the effects, the launch and, once hitUltimateMove is set, the timed pushes. While that
 * flag is set CheckNextState cannot time the state out, so the end comes through ReloadState or
 * from outside.
 */
#include "game/combat/states/npc/NPCUltimateMoveState.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/combat/FighterBrain.h"
#include "game/combat/NpcControl.h"
#include "game/combat/states/SuperSkillReloadParam.h"
#include "game/combat/FightHud.h"

NPCUltimateMoveState::NPCUltimateMoveState(NpcControl& parent) : UltimateMoveStateBase(parent), _parent(&parent) {}

void NPCUltimateMoveState::EnterState() {
    _parent->ForceFacingEnemy();
    BeginMove(glm::vec3(_parent->GetSkillDirection(), 0.0f));
    _pushUltimateMoveSpd = 0.0f;
}

void NPCUltimateMoveState::ReloadState(const ReloadStateParam* reloadData) {
    const auto* beam = dynamic_cast<const SuperSkillReloadParam*>(reloadData);
    if (!beam) return;
    if (beam->isLosehitFight) {
        LoseStruggle();
    } else if (beam->isEndSkill) {
        _parent->ChangeState(_parent->idleState.get());
    } else if (beam->isHitSuperSkill) {
        hitUltimateMove = true;
    }
}

void NPCUltimateMoveState::ExcuseState() {
    const float dt = engine::Time::deltaTime();
    _parent->canBeDashAtk = _runStateTime < stateData.chargeEnergyTime;
    SpawnDueEffects();
    LaunchBeamWhenDue(true);
    if (hitUltimateMove) {
        // The timer starts at 0, so the first struggle frame subtracts dt and the next one pushes
        // and draws a pause.
        if (_pushUltimateMoveSpd < 0.0f) {
            _pushUltimateMoveSpd = engine::Random::Range(0.0f, kMaxPushPause);
            Push();
        } else {
            _pushUltimateMoveSpd -= dt;
        }
    }
    _runStateTime += dt;
}

void NPCUltimateMoveState::CheckNextState() {
    if (!hitUltimateMove && _runStateTime > stateData.endTime) _parent->ChangeState(_parent->idleState.get());
}

void NPCUltimateMoveState::ExitState() {
    _parent->canBeDashAtk = false;
    // Done here rather than at the timeout, so a forced exit also ends the task.
    if (FighterBrain* brain = _parent->aiControl.Get()) brain->CompleteTask();
    ReturnKeptObjects();
}
