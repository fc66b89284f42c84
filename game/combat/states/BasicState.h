#pragma once

#include "game/combat/states/ReloadStateParam.h"
#include "game/combat/states/StateID.h"

// One state of a fighter's state machine. The fighter builds each of its states once, calls
// ExcuseState then CheckNextState on the current one every frame, and switches through its own
// ChangeState, which runs ExitState on the old state and EnterState on the new one.
class BasicState {
public:
    explicit BasicState(StateID id) : _stateID(id) {}
    virtual ~BasicState() = default;
    BasicState(const BasicState&) = delete;
    BasicState& operator=(const BasicState&) = delete;

    StateID ID() const { return _stateID; }

    // Copies this state's record from the fighter's current form and registers its effects.
    virtual void LoadData() {}
    // Decides this frame's transition; runs after ExcuseState.
    virtual void CheckNextState() {}
    // An outside event reaches the running state; the parameter may be null.
    virtual void ReloadState(const ReloadStateParam* reloadData) { (void)reloadData; }
    // The state's per-frame work.
    virtual void ExcuseState() {}
    virtual void EnterState() {}
    virtual void ExitState() {}
    // Whether the state may be entered now (KI and other resources); ChangeState does not ask.
    virtual bool CanEnterState() { return true; }

protected:
    StateID _stateID;
};
