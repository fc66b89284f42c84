#include "game/combat/states/player/PlayerAtkComboState.h"

#include "game/combat/PlayerControl.h"

PlayerAtkComboState::PlayerAtkComboState(PlayerControl& parent, int comboIndex)
    : AtkComboStateBase(parent, comboIndex), _parent(&parent) {}

void PlayerAtkComboState::CheckNextState() {
    PlayerControl& p = *_parent;
    const InputManager& in = *p.inputCtr;
    if (_runStateTime > stateData.endTime) {
        p.ChangeState(in.isStickNeutral() ? static_cast<BasicState*>(p.idleState.get()) : p.moveState.get());
        return;
    }
    if (!(_runStateTime > stateData.changeTime)) return;
    if (_comboIndex < kComboSteps - 1) {
        if (in.attack) p.ChangeState(p.atkComboState[static_cast<std::size_t>(_comboIndex + 1)].get());
        return;
    }
    // The last step: no fifth strike, but its tail can be cancelled into a guard, a charge or a blast.
    if (in.blockHold) {
        p.ChangeState(p.blockState.get());
    } else if (in.charge) {
        p.ChangeState(p.chargeEnergyState.get());
    } else if (in.ki && p.normalMoveState->CanEnterState()) {
        p.ChangeState(p.normalMoveState.get());
    }
}
