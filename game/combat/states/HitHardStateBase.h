#pragma once

#include <glm/vec2.hpp>

#include "game/combat/states/BasicState.h"
#include "game/data/HitData.h"

class BaseCharacter;

// The hard hit reaction: thrown away, bouncing off the walls and the sky, flat on the ground on
// landing. While thrown the fighter is open to a teleport attack.
class HitHardStateBase : public BasicState {
public:
    HitHardStateBase(BaseCharacter& fighter, int exitSortingOrder);

    void EnterState() override;
    // A further hard hit while thrown.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void ExitState() override;

    HitData hitData;  // stored by the hit handling before entry
    glm::vec2 hitDirection{0.0f};
    float _runStateTime = 0.0f;
    float _hitSpeed = 0.0f;

protected:
    BaseCharacter& fighter_;
    int exitSortingOrder_;
};
