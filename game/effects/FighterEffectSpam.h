#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/effects/FighterEffectItem.h"

namespace engine {
class GameObject;
class SpawnPool;
class Transform;
}  // namespace engine
class AudioHandle;

// A fighter's effect spawner: places pooled effects (sparks, dust, auras, skill objects)
// relative to the fighter's body and keeps the charge auras on it. Every effect comes from the
// battle's "InGameEffect" pool; templates are registered by resource path and pre-built, so
// spawning during a fight builds nothing.
class FighterEffectSpam : public engine::Component {
public:
    // Both fighters' trails at their longest: a part every other frame, each living 15 frames.
    static constexpr int kGhostPreload = 16;
    // Dust, streaks and sparks overlap a few at a time; building them all up front keeps the
    // fight from building any.
    static constexpr int kEffectPreload = 6;

    engine::Ref<engine::Transform> _trans;        // the body root (the fighter's first child)
    engine::Ref<engine::Transform> _spriteTrans;  // "SPRITE" under the body; auras sit on it
    engine::Ref<engine::Transform> _tmpTrans;     // "SpamEffPoint": body offsets to world points
    engine::Ref<AudioHandle> audioHandle;
    std::string ghostPrefab;
    FighterEffectItem auraPrefab;
    FighterEffectItem chargeKiGround1Prefab;
    FighterEffectItem chargeKiGround2Prefab;
    FighterEffectItem tranformAuraPrefab;
    FighterEffectItem superAuraFx;
    FighterEffectItem jumpFXPrefab;
    FighterEffectItem moveFXPrefab;
    FighterEffectItem smokeFXPrefab;
    FighterEffectItem groundSmash;
    FighterEffectItem blockFxPrefab;
    engine::Ref<engine::SpawnPool> effectPool;
    std::vector<engine::Ref<engine::GameObject>> objectSpawn;  // the aura instances shown now
    glm::vec3 effectScaleSize{1.0f};
    engine::Ref<engine::Transform> aura;            // the transformation aura last shown
    engine::Ref<engine::Transform> aura_tranform;   // the charge aura last shown

    // The transformation aura / the charge aura follows its body every frame. Shared by both
    // fighters, set by the charge states.
    static inline bool temp_0 = false;
    static inline bool temp_1 = false;

    // Set-up by the fighter: finds the body, the pool, and registers the spawner's own effects.
    void Init();
    // Registers a template with the pool (by resource path); a second registration is ignored.
    // The limit is not applied: pools grow as needed.
    void AddNewPrefab(std::string_view prefab, int preloadAmount, int limitAmount);
    void AddPoolPrefab(std::string_view prefab, int preloadAmount, int limitAmount);
    // An instance of a registered template at the template's own pose; the caller places it.
    // Null (one error) when the template is unknown or no pool exists.
    engine::Transform* SpawnPrefab(std::string_view prefab);
    // Returns an instance to the pool now.
    void DespawnPrefab(engine::GameObject* instance);
    // Returns every instance of the list that is still out; the list is left as it is.
    void DespawnPrefabs(const std::vector<engine::Ref<engine::GameObject>>& instances);
    // A body-space offset as a world point.
    glm::vec3 CalculatorSpawnPosition(glm::vec3 offset);

    void SpawnJumpFX();
    void SpawnMoveFX(bool isFlip);
    void SpawnSmokeFX();
    // The ground impact is registered but shows nothing of its own.
    void SpawnGroundSmashFX();
    void SpawnBlockFX(glm::vec3 position);
    void ShowAura(bool isShow, bool isOnGround, engine::Color color);
    // Hiding also removes a charge aura that is still shown.
    void ShowAuraTranform(bool isShow, engine::Color color);
    // The lasting aura of a higher form, attached to the body for good.
    void ActiveSuperAuraFX();
    // Kept for the fighter's start of the fight; the auras do not depend on the body's size.
    void SetBodySize(glm::vec2 size);

    // Keeps the auras on the body.
    void LateUpdate() override;

private:
    engine::Transform* SpawnItem(const FighterEffectItem& item);
    engine::Transform* SpawnAuraOnBody(const FighterEffectItem& item, engine::Color color);
    void ReturnShownAuras();
    void Follow(engine::Transform& effect);

    // The colour of the last transformation aura: the lasting aura of the new form wears it.
    engine::Color lastAuraColor_ = engine::Color::White();
};
