// One battle frame: both fighters with their state machines, the computer's brain, melee hit
// boxes, blasts, auras, sparks and after-images from the effect pool, the camera and the HUD
// panels, without drawing. The player's side is scripted like a button-masher that walks up and
// strikes; the computer fights back by its AI row. HP is topped up so the fight never ends.
// After warm-up a steady frame should not allocate: the counter reports allocations per frame.
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/files/DataDirectory.h"
#include "engine/input/VirtualInput.h"
#include "engine/pool/SpawnPool.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/EngineSystems.h"
#include "game/combat/MatchReferee.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/content/fighters/FighterPrefabs.h"
#include "game/content/skills/SkillPrefabs.h"
#include "game/core/ConfigDataManager.h"
#include "game/core/GameConfig.h"
#include "game/effects/CameraFxHandle.h"
#include "game/effects/CameraShake.h"
#include "game/match/GameManager.h"
#include "game/match/Hub.h"
#include "game/match/InGameGUI.h"
#include "game/match/MapInfo.h"

namespace {

std::atomic<long> gAllocations{0};
std::atomic<bool> gCounting{false};

// Frames played before measuring, so every pool, list and cache has reached its size.
constexpr int kWarmUpFrames = 3000;
constexpr int kAiRow = 5;
constexpr float kStrikeDistance = 40.0f;  // world units: close enough to start a combo
constexpr int kPressEvery = 5;            // frames between two ATK presses
constexpr int kBlastEvery = 97;           // frames between two energy blasts
constexpr int kChargeEvery = 301;         // frames between two charges
constexpr int kChargeFrames = 40;

LevelPowerInfo Forms(std::initializer_list<const char*> names) {
    LevelPowerInfo forms;
    for (const char* name : names) forms.push_back(engine::Resources::LoadRecord<CharacterInfo>(std::string("CharacterInfo/") + name));
    return forms;
}

struct Battle {
    engine::World world;
    MatchReferee referee;
    PlayerControl* player = nullptr;
    NpcControl* npc = nullptr;
    engine::InputId horizontal, atk, ki, charge;
    long frame = 0;

    Battle() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        const auto dir = std::filesystem::temp_directory_path() / "auraduel-bench-battle";
        std::filesystem::create_directories(dir);
        engine::DataDirectory::SetRoot(dir);
        engine::PlayerPrefs::ResetForTests();
        engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
        engine::Random::InitState(7);
        engine::InstallEngineSystems(world);
        MatchReferee::Install(&referee);
        content::SkillPrefabs::Register();
        content::FighterPrefabs::Register();
        ConfigDataManager::configAI = engine::Resources::LoadRecord<ConfigAI>(ConfigDataManager::kAIPath);
        ConfigDataManager::configFighter = engine::Resources::LoadRecord<ConfigFighter>(ConfigDataManager::kFighterPath);
        GameManager::I()->enemyAILv = kAiRow;

        engine::GameObject* map = engine::GameObject::Create("Arena");
        map->SetTag(MapInfo::kTag);
        auto* info = map->AddComponent<MapInfo>();
        info->left = -720.0f;
        info->right = 720.0f;
        info->ground = 0.0f;
        info->sky = 440.0f;
        engine::GameObject::Create("Effects")->AddComponent<engine::SpawnPool>(GameConfig::EFFECT_POOL_NAME);
        engine::GameObject* hud = engine::GameObject::Create("HUD");
        auto* gui = hud->AddComponent<InGameGUI>();
        gui->p1Hub = hud->AddChild(Hub::kPlayerPanelName)->AddComponent<Hub>();
        gui->p2Hub = hud->AddChild("P2")->AddComponent<Hub>();
        gui->pushBtn = hud->AddChild("PushButton");
        engine::GameObject* rig = engine::GameObject::Create("CameraRig");
        rig->transform().SetPosition(glm::vec3(0.0f, 70.0f, CameraFxHandle::kCameraZ));
        auto* camera = rig->AddComponent<CameraFxHandle>();
        engine::GameObject* eye = rig->AddChild("Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::Camera>()->SetOrthographicSize(CameraFxHandle::kRestSize);
        eye->AddComponent<CameraShake>();

        player = world.Instantiate(*engine::Resources::LoadPrefab(content::FighterPrefabs::kPlayerPath))->GetComponent<PlayerControl>();
        npc = world.Instantiate(*engine::Resources::LoadPrefab(content::FighterPrefabs::kNpcPath))->GetComponent<NpcControl>();
        player->transform().SetPosition(glm::vec3(-140.0f, 34.0f, 0.0f));
        npc->transform().SetPosition(glm::vec3(140.0f, 34.0f, 0.0f));
        player->InitFighter(Forms({"TavrenHale", "TavrenHale_Ascended", "TavrenHale_Zenith"}));
        npc->InitFighter(Forms({"VeyraQuell", "VeyraQuell_Ascended", "VeyraQuell_Zenith"}));
        player->_oppenent = npc;
        npc->_oppenent = player;
        camera->SetP(&player->transform(), &npc->transform());
        player->StartFight();
        npc->StartFight();
        horizontal = engine::VirtualInput::Id("Horizontal");
        atk = engine::VirtualInput::Id("ATK");
        ki = engine::VirtualInput::Id("KI");
        charge = engine::VirtualInput::Id("CHARGE");
    }

    ~Battle() { MatchReferee::Install(nullptr); }

    // The scripted player and the HP top-up, then one world frame.
    void Step() {
        ++frame;
        const float dx = npc->position().x - player->position().x;
        const bool far = std::fabs(dx) > kStrikeDistance;
        const bool charging = frame % kChargeEvery < kChargeFrames;
        using engine::InputSource;
        using engine::VirtualInput;
        VirtualInput::SetAxis(InputSource::Script, horizontal, far && !charging ? (dx > 0.0f ? 1.0f : -1.0f) : 0.0f);
        VirtualInput::SetButton(InputSource::Script, atk, !far && frame % kPressEvery == 0);
        VirtualInput::SetButton(InputSource::Script, ki, far && frame % kBlastEvery == 0);
        VirtualInput::SetButton(InputSource::Script, charge, charging);
        for (BaseCharacter* f : {static_cast<BaseCharacter*>(player), static_cast<BaseCharacter*>(npc)}) {
            if (f->HP() < f->maxHP / 3) f->SetHP(f->maxHP);
        }
        world.Step();
    }
};

void BM_BattleFrame(benchmark::State& state) {
    Battle battle;
    for (int i = 0; i < kWarmUpFrames; ++i) battle.Step();
    gAllocations = 0;
    gCounting = true;
    for (auto _ : state) battle.Step();
    gCounting = false;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(gAllocations.load()) / static_cast<double>(state.iterations()));
    state.counters["player_hp"] = battle.player->HP();
    state.counters["npc_hp"] = battle.npc->HP();
}

}  // namespace

// Counting replacements of every plain form of the global allocation functions, so each
// allocation and its release go through the same pair. Only the measured frames count.
namespace {
void* CountedAlloc(std::size_t size) noexcept {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* CountedAllocOrThrow(std::size_t size) {
    if (void* p = CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAllocOrThrow(size); }
void* operator new[](std::size_t size) { return CountedAllocOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

BENCHMARK(BM_BattleFrame);
BENCHMARK_MAIN();
