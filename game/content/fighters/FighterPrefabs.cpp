/*
 * Builds the player's and the computer's fighter from one shared routine, so the two differ only
 * in what a Side record says. Register names the physics layers, registers the effects and then
 * stores two prefab factories, each holding its own Side. When a factory runs, BuildFighter
 * assembles the object tree and derives one opponent mask that movement, fighter and melee box all
 * share. Effects are referred to by path, never by pointer.
 */
#include "game/content/fighters/FighterPrefabs.h"

#include <memory>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/LayerNames.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/resources/Resources.h"
#include "game/ai/AIControl.h"
#include "game/audio/AudioHandle.h"
#include "game/combat/CheckAtkCollider.h"
#include "game/combat/FighterAnimator.h"
#include "game/combat/FighterMoveController2D.h"
#include "game/skills/HitboxArea.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/content/fighters/FighterFxPrefabs.h"
#include "game/content/fighters/FxMesh.h"
#include "game/data/GameConfig.h"
#include "game/effects/FighterEffectSpam.h"
#include "game/effects/GhostEffect.h"

namespace content {
namespace {

// Half of 68 below the root, so -34: the ground line for effects, shadow and skeleton.
constexpr float kFeet = -FighterPrefabs::kBodyHeight * 0.5f;

// What sets one fighter apart from the other. The two records must mirror each other: one's
// opponentLayer is the other's ownLayer, or hits would look for the wrong side.
struct Side {
    const char* name;
    int ownLayer;
    int opponentLayer;
    int sortingOrder;
    bool computer;
};

// Pairs effect paths with offsets from the body's centre. Those that touch the ground start from
// kFeet, so they follow a change of body height.
void ConfigureEffects(FighterEffectSpam& fx) {
    fx.ghostPrefab = FighterFxPrefabs::kAfterImage;
    fx.auraPrefab = {FighterFxPrefabs::kChargeAura, glm::vec3(0.0f)};
    fx.chargeKiGround1Prefab = {FighterFxPrefabs::kChargeGroundRing, glm::vec3(0.0f, kFeet, 0.0f)};
    fx.chargeKiGround2Prefab = {FighterFxPrefabs::kChargeGroundPillar, glm::vec3(0.0f, kFeet, 0.0f)};
    fx.tranformAuraPrefab = {FighterFxPrefabs::kTransformAura, glm::vec3(0.0f)};
    fx.superAuraFx = {FighterFxPrefabs::kSuperAura, glm::vec3(0.0f)};
    fx.jumpFXPrefab = {FighterFxPrefabs::kDust, glm::vec3(0.0f, kFeet, 0.0f)};
    // Ends up at y = -30, four units above the ground line.
    fx.moveFXPrefab = {FighterFxPrefabs::kDashStreak, glm::vec3(-8.0f, kFeet + 4.0f, 0.0f)};
    fx.smokeFXPrefab = {FighterFxPrefabs::kSmoke, glm::vec3(10.0f, kFeet + 6.0f, 0.0f)};
    fx.groundSmash = {FighterFxPrefabs::kGroundSmash, glm::vec3(0.0f, kFeet, 0.0f)};
    fx.blockFxPrefab = {FighterFxPrefabs::kBlockSpark, glm::vec3(0.0f)};
}

// Returns a complete new tree owned by the caller.
std::unique_ptr<engine::GameObject> BuildFighter(const Side& side) {
    const engine::LayerMask opponent = engine::LayerMask::GetMask({side.opponentLayer});
    auto root = std::make_unique<engine::GameObject>(side.name);
    root->SetLayer(side.ownLayer);

    // The controller first: its contact refresh runs before the fighter's state each frame.
    auto* mover = root->AddComponent<FighterMoveController2D>();
    mover->EnemyMask = opponent;
    // Two units wider than the body box, 30 against 28, with the same height.
    mover->colliderSize = glm::vec2(FighterPrefabs::kBodyWidth + 2.0f, FighterPrefabs::kBodyHeight);
    root->AddComponent<FighterAnimator>();
    ConfigureEffects(*root->AddComponent<FighterEffectSpam>());
    root->AddComponent<AudioHandle>();
    // The two branches yield unrelated pointer types, so one is cast to the base class and the
    // other then converts by itself.
    BaseCharacter* fighter = side.computer ? static_cast<BaseCharacter*>(root->AddComponent<NpcControl>())
                                           : root->AddComponent<PlayerControl>();
    fighter->opMask = opponent;
    if (side.computer) root->AddComponent<AIControl>();

    engine::GameObject* body = root->AddChild("BODY");
    // The body collider lives on this object, not on the root, so it needs the side's layer for
    // the opponent's mask to match it.
    body->SetLayer(side.ownLayer);
    body->AddComponent<engine::BoxCollider2D>(glm::vec2(FighterPrefabs::kBodyWidth, FighterPrefabs::kBodyHeight));
    body->AddComponent<HitboxArea>();
    body->AddComponent<GhostEffect>()->ghostPrefabs = FighterFxPrefabs::kAfterImage;

    // SPRITE is scaled by the fighter's set-up; the skeleton under it undoes that scale, so the
    // art is drawn at its own size with its feet on the ground line.
    engine::GameObject* sprite = body->AddChild("SPRITE");
    sprite->transform().SetLocalScale(glm::vec3(GameConfig::RESKIN_CONFIG_SPRITE_SCALE, GameConfig::RESKIN_CONFIG_SPRITE_SCALE, 1.0f));
    engine::GameObject* art = sprite->AddChild("SKELETON");
    const float unscale = 1.0f / GameConfig::RESKIN_CONFIG_SPRITE_SCALE;
    art->transform().SetLocalScale(glm::vec3(unscale, unscale, 1.0f));
    // SPRITE's scale multiplies this offset, so it is divided beforehand. With a scale of 2, for
    // instance, -34 is stored as -17 and comes out as -34 again.
    art->transform().SetLocalPosition(glm::vec3(0.0f, kFeet * unscale, 0.0f));
    auto* skeleton = art->AddComponent<engine::SkeletonAnimation>(engine::SkeletonAnimation::LoadData(FighterPrefabs::kSkeletonPath));
    skeleton->SetSortingOrder(side.sortingOrder);

    engine::GameObject* shadow = body->AddChild("SHADOW");
    shadow->transform().SetLocalPosition(glm::vec3(0.0f, kFeet, 0.0f));
    // Black adds nothing when blended as light, so the shade needs FxBlend::Matter. Its order of 3
    // lies under dust and above after-images.
    AddFxShape(*shadow, "Shade",
               FxMesh::Glow({20.0f, 5.0f}, engine::Color(0.0f, 0.0f, 0.0f, 0.45f), engine::Color(0.0f, 0.0f, 0.0f, 0.0f)),
               FighterFxPrefabs::kFloorOrder - 1, FxBlend::Matter);

    engine::GameObject* strike = body->AddChild(FighterAnimator::kAttackColliderName);
    // This layer is in neither side's opponent mask, so a strike box is never itself taken for a
    // target.
    strike->SetLayer(FighterPrefabs::kAttackBoxLayer);
    // Centred at (22, 6) and 30 by 34 in size, the box spans x from 7 to 37 and y from -11 to 23.
    // It overlaps the body's edge at 14, leaving no gap at close range.
    strike->transform().SetLocalPosition(glm::vec3(FighterPrefabs::kStrikeReach, FighterPrefabs::kStrikeHeight, 0.0f));
    strike->AddComponent<engine::BoxCollider2D>(glm::vec2(FighterPrefabs::kStrikeBoxWidth, FighterPrefabs::kStrikeBoxHeight));
    strike->AddComponent<CheckAtkCollider>()->opMask = opponent;
    // Starts switched off, so a newly built fighter deals no melee hits until something activates
    // the box.
    strike->SetActive(false);
    return root;
}

}  // namespace

void FighterPrefabs::Register() {
    engine::LayerNames::SetName(kPlayerLayer, kPlayerLayerName);
    engine::LayerNames::SetName(kEnemyLayer, kEnemyLayerName);
    engine::LayerNames::SetName(kAttackBoxLayer, kAttackBoxLayerName);
    FighterFxPrefabs::Register();
    const Side player{"PLAYER", kPlayerLayer, kEnemyLayer, kPlayerOrder, false};
    const Side npc{"AI", kEnemyLayer, kPlayerLayer, kNpcOrder, true};
    // The Side is captured by value because the local record is gone by the time the factory runs.
    engine::Resources::RegisterPrefab(kPlayerPath, engine::Prefab(kPlayerPath, [player] { return BuildFighter(player); }));
    engine::Resources::RegisterPrefab(kNpcPath, engine::Prefab(kNpcPath, [npc] { return BuildFighter(npc); }));
}

}  // namespace content
