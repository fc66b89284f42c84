#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/CharacterInfo.h"
#include "game/data/HitData.h"
#include "game/skills/BaseSkill.h"

// The ultimate beam: a start piece at the hands, a middle piece stretched along the beam and a
// head at its tip. It grows toward the opponent, deals five repeated hits and a final one, and
// when it meets the opponent's beam while both fighters face each other the two lock in a
// struggle decided by pushes. Its owner's ultimate-move state keeps it and returns it to the
// pool; the beam never returns itself.
class Vortha final : public BaseSkill {
public:
    // The pieces' widths are their sprites' pixel widths times this, in world units.
    static constexpr float kSpriteWidthFactor = 0.25f;
    // Repeated hits before the final one, and the least time between two of them, seconds.
    static constexpr int kRepeatedHits = 5;
    static constexpr float kRepeatedHitSpacing = 0.15f;
    // How far ahead the beam looks for the opponent's body before it locks, world units.
    static constexpr float kPathLength = 2000.0f;
    // The head sits this far short of the beam's full length, world units.
    static constexpr float kHeadInset = 1.0f;

    engine::Ref<engine::Transform> _mTrans;
    float height = 20.0f;                    // thickness of the hit box, world units
    engine::Ref<engine::Transform> startPoint;  // start piece: origin and direction of the beam
    engine::Ref<engine::Transform> midPoint;    // middle piece, stretched along the beam
    engine::Ref<engine::Transform> endPoint;    // head, kept at the tip
    float moveSpeed = 1.0f;                  // growth speed at launch, world units per second
    float currentSpeed = 0.0f;               // growth speed, raised by the owner's pushes
    float oppSpeed = 0.0f;                   // the opposing beam's push this frame
    float midSprWidth = 0.0f;
    float startSprWidth = 0.0f;
    float endSprWidth = 0.0f;
    float currentDistance = 0.0f;            // the beam's length
    float moveDirection = 1.0f;              // the sign of the object's own horizontal scale
    engine::Ref<engine::SpriteRenderer> renderer;  // the middle piece, tiled along the beam
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    const HitData* hitNormal = nullptr;      // the repeated hit (ULTIMATE_MOVE_1)
    const HitData* hitData = nullptr;        // the final hit (ULTIMATE_MOVE_0)
    float lastHitTime = 0.0f;                // game time of the last repeated hit
    int hitTime = 0;                         // repeated hits dealt
    bool isCheckHitKiBeam = false;           // has met a beam and decided whether to lock
    bool canHitOp = false;                   // locked in a struggle
    bool isEndSkill = false;                 // dealt its final hit; frozen
    glm::vec2 textureScale{1.0f, 1.0f};      // tiling of the middle piece

    void StartSkill(SkillFighter* owner_) override;
    // The owner's push: the beam grows faster for the rest of its life.
    void OwnerPushSpeed(float speed) override;
    // The locked opposing beam pushes back this frame.
    void OppenentPushSpeed(float speed) override;
    // The opponent's body lies in the beam's path, within kPathLength.
    bool CanHitOppenent() override;

    Vortha();
    void Awake() override;
    // Measures the pieces on every activation.
    void OnEnable() override;
    void Update() override;

private:
    // Reads the pieces' widths and finds the middle renderer and the collider.
    void RestBox();
    // Back to the launch length.
    void ResetSkill();
    void Move();
    void CheckHit();
    // The hit-box rule for one touched collider.
    void HitFighterAt(engine::GameObject& touched, glm::vec2 point);
    // Tells the owner how the beam is doing (see SkillFighter::OnBeamReport).
    void Notify(bool isEndSkill, bool isHitSuperSkill, bool isLosehitFight);
    void SpawnFx(const HitData& hit, glm::vec2 point);
    // Lays the collider along the current length.
    void FitCollider();
    glm::vec3 Direction() const;
    float StartEndWidth() const { return startSprWidth + endSprWidth; }

    std::shared_ptr<const CharacterInfo> hitSource_;  // keeps the records alive while the beam runs
    // Query results, one list per query so a nested query never overwrites one being read.
    std::vector<engine::RaycastHit2D> touching_;
    std::vector<engine::RaycastHit2D> path_;
};
