#pragma once

#include <glm/vec2.hpp>

#include "game/combat/states/BasicState.h"
#include "game/data/AtkStateData.h"

class BaseCharacter;

// One step of the four-step melee combo: a lunge that stops as soon as the hit lands or is
// blocked, a window in which the next step may follow, and KI back for a landed hit.
class AtkComboStateBase : public BasicState {
public:
    // The combo's steps, first to last.
    static constexpr int kComboSteps = 4;

    AtkComboStateBase(BaseCharacter& fighter, int comboIndex);

    void LoadData() override;
    void EnterState() override;
    // Takes the AtkReloadParam of the fighter's own hit handling.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void ExitState() override;

    // The animation each step plays.
    static const char* AnimationOf(int comboIndex);

    int _comboIndex;
    float _runStateTime = 0.0f;
    AtkStateData stateData;
    float _atkSpeed = 0.0f;
    bool _isHitOP = false;
    bool _isHitBlock = false;
    glm::vec2 _atkDirection{0.0f};

protected:
    BaseCharacter& fighter_;
};
