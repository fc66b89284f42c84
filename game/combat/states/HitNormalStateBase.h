#pragma once

#include <glm/vec2.hpp>

#include "game/combat/states/BasicState.h"
#include "game/data/HitData.h"

class BaseCharacter;

// The normal hit reaction: knocked back away from the opponent, stunned for the hit's time.
// A further hit restarts the knock-back and the stun without restarting a running animation.
class HitNormalStateBase : public BasicState {
public:
    HitNormalStateBase(BaseCharacter& fighter, int exitSortingOrder);

    void EnterState() override;
    // A further hit while in this state.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void ExitState() override;

    HitData hitData;  // stored by the hit handling before entry
    glm::vec2 hitDirection{0.0f};
    float _runStateTime = 0.0f;
    float _hitSpeed = 0.0f;

protected:
    void Restart();

    BaseCharacter& fighter_;
    int exitSortingOrder_;
};
