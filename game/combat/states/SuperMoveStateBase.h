#pragma once

#include <glm/vec2.hpp>

#include "game/combat/states/BasicState.h"
#include "game/data/SuperMoveData.h"

class BaseCharacter;

// The strong dash attack: a fast dash whose touch on the opponent turns into a follow-up strike.
class SuperMoveStateBase : public BasicState {
public:
    explicit SuperMoveStateBase(BaseCharacter& fighter);

    void LoadData() override;
    void EnterState() override;
    // The dash touched the opponent (hit, blocked or countered): the follow-up strike starts.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void ExitState() override;

    float _runStateTime = 0.0f;
    float _pushSpeed = 0.0f;
    glm::vec2 _atkDirection{0.0f};
    bool _isHitOP = false;  // the follow-up strike has started
    SuperMoveData stateData;

protected:
    BaseCharacter& fighter_;
};
