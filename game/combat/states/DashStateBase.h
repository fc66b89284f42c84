#pragma once

#include "game/combat/states/BasicState.h"
#include "game/data/DashStateData.h"

class BaseCharacter;

// The teleport: vanish, reappear 20 units from the opponent in a random direction and strike.
// Only allowed while the opponent is open to it (thrown hard or charging its ultimate move).
class DashStateBase : public BasicState {
public:
    explicit DashStateBase(BaseCharacter& fighter);

    void LoadData() override;
    // The opponent's canBeDashAtk is set and KI covers the cost.
    bool CanEnterState() override;
    // Also the restart in place: KI is paid again.
    void EnterState() override;
    void ExcuseState() override;

    DashStateData stateData;
    float _runStateTime = 0.0f;
    bool isAtk = false;  // reappeared and striking

protected:
    BaseCharacter& fighter_;
};
