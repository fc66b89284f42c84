#pragma once

#include <glm/vec2.hpp>

#include "game/combat/states/BasicState.h"
#include "game/data/NormalMoveData.h"

class BaseCharacter;

// The energy blast: pay KI, turn to the opponent, flash at the hand and send the blast,
// alternating the two hands from one blast to the next.
class NormalMoveStateBase : public BasicState {
public:
    // As many blasts as a fighter can have in the air at once (a quick burst of blasts reaches
    // nine), made before the fight so a burst never builds one mid-fight.
    static constexpr int kProjectilePreload = 10;
    static constexpr int kProjectileLimit = 10;
    static constexpr int kMuzzlePreload = 3;
    static constexpr int kMuzzleLimit = 10;

    explicit NormalMoveStateBase(BaseCharacter& fighter);

    void LoadData() override;
    // KI covers the cost.
    bool CanEnterState() override;
    void EnterState() override;
    void ExcuseState() override;
    void ExitState() override;

    bool isLeftHand = false;
    float _runStateTime = 0.0f;
    NormalMoveData stateData;
    bool isSpawnParticle = false;
    bool isSpawnProjectile = false;

protected:
    // Pays and starts one blast.
    void Fire();
    // The way the flash and the blast point.
    virtual glm::vec2 SkillDirection() const;

    BaseCharacter& fighter_;
};
