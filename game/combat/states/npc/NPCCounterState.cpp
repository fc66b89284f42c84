/*
 * Ends the stance through the brain: after counterTime if no counter became active, otherwise
 * after endTime. Without a brain, nothing here ends it.
 */
#include "game/combat/states/npc/NPCCounterState.h"

#include "game/combat/FighterBrain.h"
#include "game/combat/NpcControl.h"

NPCCounterState::NPCCounterState(NpcControl& parent) : CounterStateBase(parent), _parent(&parent) {}

void NPCCounterState::CheckNextState() {
    FighterBrain* brain = _parent->aiControl.Get();
    if (!brain) return;
    if (counterActive) {
        if (_runStateTime > stateData.endTime) brain->CounterThinging();
    } else if (_runStateTime > stateData.counterTime) {
        brain->EndCurrentTask();
    }
}
