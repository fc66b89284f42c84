#include "game/content/boot/BootScenes.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/audio/AudioManager.h"
#include "game/content/boot/DialogPrefabs.h"
#include "game/content/boot/GlobalGuiPrefab.h"
#include "game/content/boot/MenuCanvasPrefab.h"
#include "game/content/boot/SoundBankLoader.h"
#include "game/content/boot/StartFailureScreen.h"
#include "game/content/boot/UiBuild.h"
#include "game/content/boot/ViewPrefabs.h"
#include "game/content/menus/MenuPrefabs.h"
#include "game/core/BootGameManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/save/DataManager.h"
#include "game/core/DontDestroyOnLoad.h"
#include "game/core/SceneIndex.h"
#include "game/core/StartFailure.h"
#include "game/core/init.h"
#include "game/match/GameManager.h"
#include "game/menus/MenuFocus.h"

namespace content {
namespace {

constexpr const char* kDataManagerName = "DataManager";
constexpr const char* kGameManagerName = "GameManager";

template <class Manager>
void AddPersistentManager(engine::Scene& scene, const std::string& name) {
    auto object = std::make_unique<engine::GameObject>(name);
    object->AddComponent<Manager>();
    object->AddComponent<AFramework::DontDestroyOnLoad>();
    scene.Add(std::move(object));
}

// The kept root of that name, or nullptr.
engine::GameObject* PersistentRoot(engine::World& world, std::string_view name) {
    for (const auto& root : world.persistentScene().roots()) {
        if (root->name() == name) return root.get();
    }
    return nullptr;
}

template <class Table>
bool PutBack(std::shared_ptr<const Table>& table, const char* path, std::string& error) {
    // Boot read it through Resources, which keeps what it parsed: this is the same table.
    table = engine::Resources::LoadRecord<Table>(path);
    if (!table) error = std::string("data table ") + path + " could not be read again (see the log)";
    return static_cast<bool>(table);
}

}  // namespace

void BootScenes::Install(engine::World& world) {
    // Each boot starts with no failure; one reported from now on is shown on screen.
    StartFailure::Reset();
    StartFailureScreen::Install();
    ViewPrefabs::Register();
    DialogPrefabs::Register();
    MenuPrefabs::Register();
    MenuFocus::Install(world);
    engine::SceneManager& scenes = world.scenes();
    scenes.Register(SceneIndex::BootScene, "BootScene", BuildBootScene);
    // Nothing loads the empty scene; it keeps its build number.
    scenes.Register(SceneIndex::EmptyScene, "EmptyScene", nullptr);
    scenes.Register(SceneIndex::MainScene, "MainScene", BuildMainScene);
}

void BootScenes::BuildBootScene(engine::Scene& scene) {
    // The audio manager first: its sound bank is made on a worker thread from the moment it
    // wakes, alongside the rest of the boot, and is waited for when the main scene loads.
    auto audio = std::make_unique<engine::GameObject>("AudioManager");
    audio->AddComponent<AudioManager>();
    audio->AddComponent<SoundBankLoader>();
    audio->AddComponent<AFramework::DontDestroyOnLoad>();
    scene.Add(std::move(audio));
    // Then the persistent screens, so every manager below finds them when it starts.
    scene.Add(GlobalGuiPrefab::Build());
    scene.Add(MenuCanvasPrefab::Build());
    AddPersistentManager<ConfigDataManager>(scene, "ConfigDataManager");
    AddPersistentManager<DataManager>(scene, kDataManagerName);
    AddPersistentManager<GameManager>(scene, kGameManagerName);
    scene.CreateObject("init")->AddComponent<init>();
    BootGameManager* boot = scene.CreateObject("BootGameManager")->AddComponent<BootGameManager>();
    boot->initConfig = [](std::function<void()> done) { ConfigDataManager::I()->Init(std::move(done)); };
    boot->initData = [](std::function<void()> done) { DataManager::I()->Init(std::move(done)); };
    boot->initGame = [](std::function<void()> done) { GameManager::I()->Init(std::move(done)); };
}

void BootScenes::BuildMainScene(engine::Scene& scene) {
    engine::GameObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->SetBackgroundColor(UiBuild::kBackdrop);
}

}  // namespace content

namespace content {

bool BootScenes::RenewRun(engine::World& world, std::string& error) {
    if (!PutBack(ConfigDataManager::configBattleMap, ConfigDataManager::kBattleMapPath, error) ||
        !PutBack(ConfigDataManager::configFighter, ConfigDataManager::kFighterPath, error) ||
        !PutBack(ConfigDataManager::configAI, ConfigDataManager::kAIPath, error) ||
        !PutBack(ConfigDataManager::configGameMode, ConfigDataManager::kGameModePath, error) ||
        !PutBack(ConfigDataManager::configDailyMission, ConfigDataManager::kDailyMissionPath, error)) {
        return false;
    }
    // Gone at once, so the new ones are the only ones any lookup finds.
    for (const char* name : {kDataManagerName, kGameManagerName}) {
        if (engine::GameObject* old = PersistentRoot(world, name)) world.DestroyImmediate(old);
    }
    AddPersistentManager<DataManager>(world.persistentScene(), kDataManagerName);
    AddPersistentManager<GameManager>(world.persistentScene(), kGameManagerName);
    DataManager::I()->Init(nullptr);
    GameManager::I()->Init(nullptr);
    return true;
}

}  // namespace content
