#include "game/combat/states/npc/NPCHitNormalState.h"

#include "game/combat/FighterBrain.h"
#include "game/combat/NpcControl.h"

namespace {

// The trail's draw order once the computer's fighter has recovered.
constexpr int kRecoveredSortingOrder = 1;

}  // namespace

NPCHitNormalState::NPCHitNormalState(NpcControl& parent)
    : HitNormalStateBase(parent, kRecoveredSortingOrder), _parent(&parent) {}

void NPCHitNormalState::EnterState() {
    HitNormalStateBase::EnterState();
    if (FighterBrain* brain = _parent->aiControl.Get()) brain->ForceStopTask();
}

void NPCHitNormalState::CheckNextState() {
    if (_parent->isDead()) {
        _parent->ChangeState(_parent->deadState.get());
    } else if (_runStateTime > hitData.stunTime) {
        if (FighterBrain* brain = _parent->aiControl.Get()) {
            brain->EndCurrentTask();
        } else {
            // A dummy without a brain gets up by itself instead of hanging in its hit pose.
            _parent->ChangeState(_parent->idleState.get());
        }
    }
}
