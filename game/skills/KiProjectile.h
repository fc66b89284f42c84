#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/data/CharacterInfo.h"
#include "game/data/HitData.h"
#include "game/data/HitDataIndexName.h"
#include "game/skills/BaseSkill.h"

class HitboxArea;

// A ball of energy that flies straight along its right vector and acts on the first thing its
// flight ray touches: the shared motion, life time and impact spark of the energy blast and the
// counter's projectile. It comes from the fighter's effect pool and goes back to it.
class KiProjectile : public BaseSkill {
public:
    static constexpr float kDefaultMoveSpeed = 500.0f;  // world units per second
    static constexpr float kDefaultLifeTime = 5.0f;     // seconds

    float moveSpeed = kDefaultMoveSpeed;
    float lifeTime = kDefaultLifeTime;   // the pool takes it back after this if it hit nothing
    engine::Ref<engine::Transform> _mTrans;
    bool isCollider = false;             // the flight ray has touched something: spark on return
    const HitData* hitData = nullptr;    // the owner's record this projectile deals

    // The base rule, then the owner's record of this projectile's kind.
    void StartSkill(SkillFighter* owner_) override;
    // Back to the pool at once.
    void GetDestroy() override;

    void Awake() override;
    void OnSpawned() override;
    // Shows the impact spark where the projectile ends, if it touched anything.
    void OnDespawned() override;
    // One frame of flight: a ray over the stretch covered this frame, then the step.
    void Update() override;

protected:
    // Which of the owner's hit records this projectile deals.
    virtual HitDataIndexName HitIndex() const = 0;
    // The flight ray touched this collider (isCollider is already set).
    virtual void OnTouch(const engine::RaycastHit2D& touched) = 0;

    // Back to the pool the projectile came from.
    void ReturnToPool();
    // Deals the record to the fighter behind a touched hurt box, at the projectile's position.
    void Strike(const HitboxArea& area);

private:
    // Keeps the record alive while the projectile flies, whatever becomes of its owner.
    std::shared_ptr<const CharacterInfo> hitSource_;
};
