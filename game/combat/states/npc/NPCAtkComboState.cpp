/*
 * Times one combo step: past changeTime the brain is asked once about going on, and past endTime
 * the fighter returns to idle.
 */
#include "game/combat/states/npc/NPCAtkComboState.h"

#include "game/combat/FighterBrain.h"
#include "game/combat/NpcControl.h"

NPCAtkComboState::NPCAtkComboState(NpcControl& parent, int comboIndex)
    : AtkComboStateBase(parent, comboIndex), _parent(&parent) {}

void NPCAtkComboState::EnterState() {
    AtkComboStateBase::EnterState();
    isAiThinking = false;
}

void NPCAtkComboState::CheckNextState() {
    // Tested first, so a frame that jumps past both times goes idle without asking the brain.
    if (_runStateTime > stateData.endTime) {
        _parent->ChangeState(_parent->idleState.get());
        return;
    }
    if (_runStateTime > stateData.changeTime && !isAiThinking) {
        // Marked first: the brain may chain into another step right away.
        isAiThinking = true;
        if (FighterBrain* brain = _parent->aiControl.Get()) brain->AtkComboThinking(_comboIndex, _isHitOP, _isHitBlock);
    }
}
