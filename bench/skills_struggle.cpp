// One frame of the skills in a busy exchange: two beams locked in a struggle while both fighters
// keep firing blasts past them at each other, every blast taken from the effect pool and replaced
// on impact by a spark that returns by itself. Reports the heap allocations per frame once the
// pool is warm: the budget is none.
#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <glm/vec3.hpp>

#include "bench/support/HeapCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/resources/Resources.h"
#include "game/combat/BaseCharacter.h"
#include "game/skills/HitboxArea.h"
#include "game/content/skills/SkillPrefabs.h"
#include "game/data/CharacterInfo.h"
#include "game/data/GameConfig.h"
#include "game/effects/AutoDestroyFX.h"
#include "game/effects/FighterEffectSpam.h"
#include "game/skills/BaseSkill.h"

namespace {

constexpr int kLeftLayer = 8;
constexpr int kRightLayer = 9;
constexpr float kGap = 600.0f;          // world units between the fighters
constexpr int kFramesPerVolley = 6;     // both fighters fire a blast this often
constexpr float kBlastLane = 24.0f;     // blasts fly past the beams into the hurt boxes, world units
constexpr int kWarmUpFrames = 300;      // lets the pool grow to what the exchange needs
constexpr const char* kSparkPath = "Bench/Spark";
constexpr float kSparkLife = 0.3f;      // seconds

// A fighter reduced to what skills touch: a hurt box, an effect spawner and hit records.
class Dummy final : public BaseCharacter {
public:
    void InitFighter(const LevelPowerInfo& lvPowerInfo) override { levelPowerInfo = lvPowerInfo; }
    void PowerUpLevel() override {}
    void OnGetHit(const HitData& hit, glm::vec3 position) override {
        (void)hit;
        (void)position;
    }

protected:
    void MakeFSM() override {}
    void LoadLevelPower() override {}
    void LoadStateData() override {}
    void TakeDamage(int dame) override { (void)dame; }
    void EnterHitReaction(const HitData& hit, bool hard) override {
        (void)hit;
        (void)hard;
    }
};

class Exchange {
public:
    Exchange() {
        content::SkillPrefabs::Register();
        engine::Resources::RegisterPrefab(kSparkPath, engine::Prefab(kSparkPath, [] {
            auto spark = std::make_unique<engine::GameObject>(kSparkPath);
            spark->AddComponent<AutoDestroyFX>()->lifeTime = kSparkLife;
            return spark;
        }));
        engine::PoolManager::Create(GameConfig::EFFECT_POOL_NAME);
        auto info = std::make_shared<CharacterInfo>();
        for (HitDataIndexName index :
             {HitDataIndexName::NORMAL_MOVE, HitDataIndexName::ULTIMATE_MOVE_0, HitDataIndexName::ULTIMATE_MOVE_1}) {
            HitData hit;
            hit.index = index;
            hit.hitFx = kSparkPath;
            info->hitDataList.push_back(hit);
        }
        info_ = info;
        left_ = MakeFighter("Left", glm::vec3(0.0f), kLeftLayer, kRightLayer);
        right_ = MakeFighter("Right", glm::vec3(kGap, 0.0f, 0.0f), kRightLayer, kLeftLayer);
        left_->_oppenent = right_;
        right_->_oppenent = left_;
        beam_ = content::SkillPrefabs::BeamPath(content::SkillPrefabs::Palettes()[0]);
        blast_ = content::SkillPrefabs::BlastPath(content::SkillPrefabs::Palettes()[0]);
        Launch(beam_, *left_, {20.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
        Launch(beam_, *right_, {kGap - 20.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f});
        for (int i = 0; i < kWarmUpFrames; ++i) Frame();
    }

    void Frame() {
        if (frame_++ % kFramesPerVolley == 0) {
            Launch(blast_, *left_, {20.0f, kBlastLane, 0.0f}, {1.0f, 0.0f, 0.0f});
            Launch(blast_, *right_, {kGap - 20.0f, -kBlastLane, 0.0f}, {-1.0f, 0.0f, 0.0f});
        }
        world_.Step();
    }

private:
    Dummy* MakeFighter(const char* name, glm::vec3 at, int bodyLayer, int opLayer) {
        auto root = std::make_unique<engine::GameObject>(name);
        root->transform().SetPosition(at);
        auto* fighter = root->AddComponent<Dummy>();
        auto* spawner = root->AddComponent<FighterEffectSpam>();
        engine::GameObject* body = root->AddChild("BODY");
        body->SetLayer(bodyLayer);
        body->AddComponent<engine::BoxCollider2D>(glm::vec2(30.0f, 60.0f));
        body->AddComponent<HitboxArea>();
        world_.Adopt(std::move(root));
        fighter->InitFighter({info_});
        fighter->opMask = engine::LayerMask(1u << static_cast<unsigned>(opLayer));
        fighter->effectSpam = spawner;
        spawner->Init();
        spawner->AddNewPrefab(kSparkPath, 4, 0);
        return fighter;
    }

    static void Launch(const std::string& path, Dummy& owner, glm::vec3 at, glm::vec3 direction) {
        engine::Transform* instance = owner.effectSpam->SpawnPrefab(path);
        if (!instance) return;
        instance->SetPosition(at);
        instance->SetRight(direction);
        if (BaseSkill* skill = instance->gameObject().GetComponent<BaseSkill>()) skill->StartSkill(&owner);
    }

    engine::World world_;
    std::shared_ptr<const CharacterInfo> info_;
    Dummy* left_ = nullptr;
    Dummy* right_ = nullptr;
    std::string beam_;
    std::string blast_;
    long frame_ = 0;
};

void BM_SkillsStruggleFrame(benchmark::State& state) {
    Exchange exchange;
    const std::int64_t before = bench::HeapCounter::allocations();
    long frames = 0;
    for (auto _ : state) {
        exchange.Frame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::HeapCounter::allocations() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_SkillsStruggleFrame);

}  // namespace

BENCHMARK_MAIN();
