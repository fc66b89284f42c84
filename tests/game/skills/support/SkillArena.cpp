#include "game/skills/support/SkillArena.h"

#include <algorithm>

#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/pool/PoolManager.h"
#include "engine/resources/Resources.h"
#include "game/skills/HitboxArea.h"
#include "game/content/skills/SkillPrefabs.h"
#include "game/data/GameConfig.h"
#include "game/effects/FighterEffectSpam.h"
#include "game/skills/BaseSkill.h"

namespace skills_test {
namespace {

HitData Record(HitDataIndexName index, const char* fx) {
    HitData hit;
    hit.index = index;
    hit.dame = 10;
    hit.hitFx = fx;
    return hit;
}

}  // namespace

int StandInFighter::HitsOf(HitDataIndexName index) const {
    return static_cast<int>(std::count(hitsTaken.begin(), hitsTaken.end(), index));
}

void BeamOwnerState::ReloadState(const ReloadStateParam* reloadData) {
    if (const auto* beam = dynamic_cast<const SuperSkillReloadParam*>(reloadData)) events.push_back(*beam);
}

int BeamOwnerState::Count(bool isEndSkill, bool isHitSuperSkill, bool isLosehitFight) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const SuperSkillReloadParam& e) {
        return e.isEndSkill == isEndSkill && e.isHitSuperSkill == isHitSuperSkill && e.isLosehitFight == isLosehitFight;
    }));
}

void SkillArena::SetUp() {
    content::SkillPrefabs::Register();
    engine::Resources::RegisterPrefab(kSparkPath, engine::Prefab(kSparkPath, [] {
        return std::make_unique<engine::GameObject>(kSparkPath);
    }));
    pool = engine::PoolManager::Create(GameConfig::EFFECT_POOL_NAME);

    auto info = std::make_shared<CharacterInfo>();
    info->fighterName = "StandIn";
    for (HitDataIndexName index : {HitDataIndexName::NORMAL_MOVE, HitDataIndexName::COUNTER_ATK,
                                   HitDataIndexName::ULTIMATE_MOVE_0, HitDataIndexName::ULTIMATE_MOVE_1}) {
        info->hitDataList.push_back(Record(index, kSparkPath));
    }
    info_ = info;

    left = &MakeFighter("Left", glm::vec3(0.0f), kLeftBodyLayer, kRightBodyLayer);
    right = &MakeFighter("Right", glm::vec3(kFighterGap, 0.0f, 0.0f), kRightBodyLayer, kLeftBodyLayer);
    left->_oppenent = right;
    right->_oppenent = left;
    left->currentState = &leftState;
    right->currentState = &rightState;
}

void SkillArena::TearDown() {
    // The states live in the fixture; the fighters must not reach them while the world winds down.
    left->currentState = nullptr;
    right->currentState = nullptr;
}

StandInFighter& SkillArena::MakeFighter(const std::string& name, glm::vec3 at, int bodyLayer, int opLayer,
                                        glm::vec3 bodySize) {
    auto root = std::make_unique<engine::GameObject>(name);
    root->transform().SetPosition(at);
    auto* fighter = root->AddComponent<StandInFighter>();
    auto* spawner = root->AddComponent<FighterEffectSpam>();
    engine::GameObject* body = root->AddChild("BODY");
    body->SetLayer(bodyLayer);
    body->AddComponent<engine::BoxCollider2D>(glm::vec2(bodySize));
    body->AddComponent<HitboxArea>();
    engine::World::Current()->Adopt(std::move(root));
    fighter->InitFighter({info_});
    fighter->opMask = engine::LayerMask(1u << static_cast<unsigned>(opLayer));
    fighter->effectSpam = spawner;
    spawner->Init();
    spawner->AddNewPrefab(kSparkPath, 1, 10);
    return *fighter;
}

BaseSkill& SkillArena::Launch(const std::string& path, StandInFighter& owner, glm::vec3 at, glm::vec3 direction) {
    engine::Transform* instance = owner.effectSpam->SpawnPrefab(path);
    EXPECT_NE(instance, nullptr) << path;
    instance->SetPosition(at);
    instance->SetRight(direction);
    BaseSkill* skill = instance->gameObject().GetComponent<BaseSkill>();
    skill->StartSkill(&owner);
    return *skill;
}

int SkillArena::SparksShown() const { return pool->Counts(kSparkPath).spawned; }

bool SkillArena::IsOut(const BaseSkill& skill) const { return pool->IsSpawned(&skill.gameObject()); }

}  // namespace skills_test
