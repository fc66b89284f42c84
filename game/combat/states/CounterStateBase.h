#pragma once

#include <glm/vec2.hpp>

#include "game/combat/states/BasicState.h"
#include "game/data/CounterStateData.h"

class BaseCharacter;

// The counter stance: a short lunge whose own strike can hit; a counterable hit that arrives
// during the stance is answered with a strike-back that fires its projectiles and effects.
class CounterStateBase : public BasicState {
public:
    // Instances of each strike-back effect kept ready.
    static constexpr int kEffectPreload = 3;
    static constexpr int kEffectLimit = 5;

    explicit CounterStateBase(BaseCharacter& fighter);

    void LoadData() override;
    void EnterState() override;
    // A counter succeeded (or the stance's own lunge was blocked): strike back.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void ExitState() override;

    float _runStateTime = 0.0f;
    float _counterSpeed = 0.0f;
    glm::vec2 _counterDirection{0.0f};
    bool counterActive = false;
    CounterStateData stateData;
    int spawnProjectileIndex = 0;
    int spawnFXIndex = 0;

protected:
    BaseCharacter& fighter_;
};
