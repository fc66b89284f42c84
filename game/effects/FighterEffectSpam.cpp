/*
 * Takes effect instances from a pool, places them relative to the fighter's body and gives the
 * auras back when they are hidden. Init has to run first: it finds the body, adds the marker child
 * that turns body offsets into world points, and registers the templates. One-shot effects are
 * spawned, placed and then forgotten here, while auras and ground charge pieces are listed in
 * objectSpawn, so hiding either aura returns them all. LateUpdate puts the last shown auras back
 * on the sprite while their static switches are on.
 */
#include "game/effects/FighterEffectSpam.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/audio/AudioHandle.h"
#include "game/data/SoundIndex.h"
#include "game/data/GameConfig.h"

namespace {

// Room for every aura piece shown at once, so showing auras never grows the list.
constexpr std::size_t kShownCapacity = 8;

// Gives every renderer of the effect the colour, keeping each one's own transparency.
void Tint(engine::GameObject& effect, engine::Color color) {
    if (auto* shape = effect.GetComponent<engine::ShapeRenderer>()) shape->SetColor(color.WithAlpha(shape->color().a));
    if (auto* sprite = effect.GetComponent<engine::SpriteRenderer>()) sprite->SetColor(color.WithAlpha(sprite->color().a));
    for (const auto& child : effect.children()) Tint(*child, color);
}

}  // namespace

void FighterEffectSpam::Init() {
    objectSpawn.clear();
    objectSpawn.reserve(kShownCapacity);
    audioHandle = gameObject().GetComponent<AudioHandle>();
    _trans = transform().GetChild(0);
    if (!_trans) {
        engine::Log::Errorf("{}: the effect spawner needs the body as the fighter's first child", gameObject().name());
        return;
    }
    _spriteTrans = _trans->Find("SPRITE");
    engine::GameObject* point = _trans->gameObject().AddChild("SpamEffPoint");
    point->transform().SetLocalPosition(glm::vec3(0.0f));
    point->transform().SetLocalScale(glm::vec3(1.0f));
    _tmpTrans = &point->transform();
    effectPool = engine::PoolManager::Get(GameConfig::EFFECT_POOL_NAME);
    if (!effectPool) engine::Log::Errorf("{}: no \"{}\" pool; the fighter shows no effects", gameObject().name(), GameConfig::EFFECT_POOL_NAME);
    AddNewPrefab(ghostPrefab, kGhostPreload, kGhostPreload);
    // superAuraFx is left out because ActiveSuperAuraFX instantiates it outside the pool. Items
    // with an empty path are skipped by AddPoolPrefab.
    for (const FighterEffectItem* item : {&auraPrefab, &tranformAuraPrefab, &chargeKiGround1Prefab, &chargeKiGround2Prefab,
                                          &jumpFXPrefab, &smokeFXPrefab, &moveFXPrefab, &groundSmash, &blockFxPrefab}) {
        AddNewPrefab(item->prefab, kEffectPreload, kEffectPreload);
    }
}

void FighterEffectSpam::AddNewPrefab(std::string_view prefab, int preloadAmount, int limitAmount) {
    AddPoolPrefab(prefab, preloadAmount, limitAmount);
}

void FighterEffectSpam::AddPoolPrefab(std::string_view prefab, int preloadAmount, int limitAmount) {
    (void)limitAmount;
    engine::SpawnPool* pool = effectPool.Get();
    // The first registration wins: a later call for the same path changes nothing, not even the
    // preload count.
    if (prefab.empty() || !pool || pool->HasPrefab(prefab)) return;
    const engine::Prefab* found = engine::Resources::LoadPrefab(prefab);
    if (!found) return;
    // Callers look effects up by path, so a template registered under another name could not be
    // found again and is refused here.
    if (found->name() != prefab) {
        engine::Log::Errorf("effect template \"{}\" is registered under the name \"{}\"; effects are found by their path",
                            prefab, found->name());
        return;
    }
    pool->AddPrefab(*found, preloadAmount, engine::SpawnPool::kNoLimit);
}

engine::Transform* FighterEffectSpam::SpawnPrefab(std::string_view prefab) {
    engine::SpawnPool* pool = effectPool.Get();
    if (!pool || prefab.empty()) return nullptr;
    // A template that Init did not register is added on first use with nothing pre-built. If that
    // fails, Spawn is still asked and a null result is passed on.
    if (!pool->HasPrefab(prefab)) AddPoolPrefab(prefab, 0, 0);
    engine::GameObject* instance = pool->Spawn(prefab);
    return instance ? &instance->transform() : nullptr;
}

void FighterEffectSpam::DespawnPrefab(engine::GameObject* instance) {
    engine::SpawnPool* pool = effectPool.Get();
    // An instance that is already back in the pool is skipped, so returning it twice in a row does
    // nothing.
    if (pool && instance && pool->IsSpawned(instance)) pool->Despawn(instance);
}

void FighterEffectSpam::DespawnPrefabs(const std::vector<engine::Ref<engine::GameObject>>& instances) {
    for (const auto& instance : instances) DespawnPrefab(instance.Get());
}

glm::vec3 FighterEffectSpam::CalculatorSpawnPosition(glm::vec3 offset) {
    engine::Transform* point = _tmpTrans.Get();
    if (!point) return transform().position();
    // The marker is a child of the body, so its world position includes the body's position,
    // rotation and scale. With an unrotated body at (100, 0) and a world x scale of -1, an offset
    // of (10, 5) gives (90, 5).
    point->SetLocalPosition(offset);
    return point->position();
}

engine::Transform* FighterEffectSpam::SpawnItem(const FighterEffectItem& item) {
    engine::Transform* instance = SpawnPrefab(item.prefab);
    if (instance) instance->SetPosition(CalculatorSpawnPosition(item.offset));
    return instance;
}

void FighterEffectSpam::SpawnJumpFX() {
    if (AudioHandle* audio = audioHandle.Get()) audio->PlaySound(SoundIndex::JUMP);
    SpawnItem(jumpFXPrefab);
}

void FighterEffectSpam::SpawnMoveFX(bool isFlip) {
    engine::Transform* streak = SpawnItem(moveFXPrefab);
    if (!streak) return;
    if (auto* sprite = streak->gameObject().GetComponent<engine::SpriteRenderer>()) {
        sprite->SetFlipX(isFlip);
    } else {
        // Shape art has no flip: mirror the streak instead.
        glm::vec3 s = streak->localScale();
        // The sign depends on isFlip alone, whatever sign the scale already has: an x of 2 or -2
        // becomes -2 when flipped and 2 when not.
        s.x = isFlip ? -std::abs(s.x) : std::abs(s.x);
        streak->SetLocalScale(s);
    }
}

void FighterEffectSpam::SpawnSmokeFX() { SpawnItem(smokeFXPrefab); }

void FighterEffectSpam::SpawnGroundSmashFX() {}

// The caller supplies the world point, so the offset stored in blockFxPrefab is not used.
void FighterEffectSpam::SpawnBlockFX(glm::vec3 position) {
    if (engine::Transform* spark = SpawnPrefab(blockFxPrefab.prefab)) spark->SetPosition(position);
}

engine::Transform* FighterEffectSpam::SpawnAuraOnBody(const FighterEffectItem& item, engine::Color color) {
    engine::Transform* instance = SpawnPrefab(item.prefab);
    if (!instance) return nullptr;
    Tint(instance->gameObject(), color);
    Follow(*instance);
    // This multiplies the scale the instance was spawned with, so it relies on the pool handing
    // out the template's own scale; otherwise a reused aura would be scaled again at each show.
    instance->SetLocalScale(instance->localScale() * effectScaleSize);
    objectSpawn.emplace_back(&instance->gameObject());
    return instance;
}

// Position and rotation have different sources: the world position of the sprite and the local
// rotation of the body. Either step is skipped when its transform is missing. The item's offset
// plays no part, so auras are centred on the sprite.
void FighterEffectSpam::Follow(engine::Transform& effect) {
    if (engine::Transform* sprite = _spriteTrans.Get()) effect.SetPosition(sprite->position());
    if (engine::Transform* body = _trans.Get()) effect.SetLocalRotation(body->localRotation());
}

void FighterEffectSpam::ShowAura(bool isShow, bool isOnGround, engine::Color color) {
    AudioHandle* audio = audioHandle.Get();
    if (!isShow) {
        if (audio) audio->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
        // The whole list goes back, so a transformation aura that is still shown disappears with
        // the charge aura.
        ReturnShownAuras();
        return;
    }
    if (audio) {
        audio->PlaySound(SoundIndex::KI_CHARGE_START);
        audio->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    }
    if (engine::Transform* instance = SpawnAuraOnBody(auraPrefab, color)) aura_tranform = instance;
    if (isOnGround) {
        // Ground pieces are placed once at their offsets and listed for return, but LateUpdate
        // does not move them with the body.
        for (const FighterEffectItem* item : {&chargeKiGround1Prefab, &chargeKiGround2Prefab}) {
            if (engine::Transform* ground = SpawnItem(*item)) objectSpawn.emplace_back(&ground->gameObject());
        }
    }
}

void FighterEffectSpam::ShowAuraTranform(bool isShow, engine::Color color) {
    if (!isShow) {
        ReturnShownAuras();
        return;
    }
    // Stored even when no aura can be spawned, and it must be set before ActiveSuperAuraFX, which
    // otherwise tints with the initial white.
    lastAuraColor_ = color;
    if (engine::Transform* instance = SpawnAuraOnBody(tranformAuraPrefab, color)) aura = instance;
}

void FighterEffectSpam::ReturnShownAuras() {
    DespawnPrefabs(objectSpawn);
    objectSpawn.clear();
}

void FighterEffectSpam::ActiveSuperAuraFX() {
    if (superAuraFx.prefab.empty() || !_trans) return;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(superAuraFx.prefab);
    engine::World* world = engine::World::Current();
    if (!prefab || !world) return;
    // Parented to the body, the lasting aura moves with it without LateUpdate, and as it is not in
    // objectSpawn, hiding the other auras leaves it in place.
    engine::GameObject* lasting = world->Instantiate(*prefab, _trans.Get());
    if (!lasting) return;
    Tint(*lasting, lastAuraColor_);
    engine::Transform& t = lasting->transform();
    t.SetPosition(CalculatorSpawnPosition(superAuraFx.offset));
    if (_tmpTrans) t.SetRotation(_tmpTrans->rotation());
    t.SetLocalScale(t.localScale() * effectScaleSize);
}

void FighterEffectSpam::SetBodySize(glm::vec2 size) { (void)size; }

void FighterEffectSpam::LateUpdate() {
    if (temp_0) {
        // Hiding an aura does not clear this reference, so the activity test keeps an inactive
        // instance from being moved.
        if (engine::Transform* shown = aura.Get(); shown && shown->gameObject().activeInHierarchy()) Follow(*shown);
    }
    if (temp_1) {
        if (engine::Transform* shown = aura_tranform.Get(); shown && shown->gameObject().activeInHierarchy()) Follow(*shown);
    }
}
