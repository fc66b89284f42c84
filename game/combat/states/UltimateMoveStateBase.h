#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "game/combat/states/BasicState.h"
#include "game/data/UltimateMoveData.h"

namespace engine {
class GameObject;
}
class BaseCharacter;
class BaseSkill;

// The ultimate beam: a charge-up during which the fighter is open to a teleport attack, the
// aura and charge effects, the beam itself, and the beam struggle when it meets the opponent's
// beam. The beam and the kept effects go back to the pool when the state ends.
class UltimateMoveStateBase : public BasicState {
public:
    static constexpr int kEffectPreload = 1;
    static constexpr int kEffectLimit = 5;
    static constexpr int kBeamPreload = 1;
    static constexpr int kBeamLimit = 1;

    explicit UltimateMoveStateBase(BaseCharacter& fighter);

    void LoadData() override;
    // KI covers the cost.
    bool CanEnterState() override;

    float _runStateTime = 0.0f;
    UltimateMoveData stateData;
    std::vector<engine::Ref<engine::GameObject>> prepareFxSpawn;
    std::vector<engine::Ref<engine::GameObject>> auraFxSpawn;
    bool isSpawnProjectile = false;
    int spawnPrepareFxIndex = 0;
    int spawnAuraFxIndex = 0;
    glm::vec3 atkDirection{0.0f};  // fixed on entry
    bool hitUltimateMove = false;  // a beam struggle is running
    engine::Ref<BaseSkill> superSkill;

protected:
    // Pays, resets the timers and flags and fixes the direction (the common part of entering).
    void BeginMove(glm::vec3 direction);
    // Spawns the charge-up and aura effects that are due.
    void SpawnDueEffects();
    // Spawns and starts the beam once its time has come; true in the frame it was launched.
    bool LaunchBeamWhenDue(bool shakeBeforeSpawn);
    // One push of the running struggle.
    void Push();
    // The struggle is lost: the fighter takes its own losing hit.
    void LoseStruggle();
    // Returns the beam and every kept effect to the pool.
    void ReturnKeptObjects();

    BaseCharacter& fighter_;
};
