// Boot to an interactive main scene headless: the engine systems, the game's boot chain (tables,
// preferences, prefabs, the main scene and its first view), no window and no sound device.
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/services/Services.h"
#include "game/content/GameContent.h"
#include "game/core/SceneIndex.h"
#include "game/ui/ViewManager.h"

namespace {

// Boot gives up after this many frames (a minute of game time).
constexpr int kMaxBootFrames = 30 * 60;

void BM_BootToMainScene(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const auto dir = std::filesystem::temp_directory_path() / "auraduel-bench-boot";
    std::filesystem::create_directories(dir);
    engine::DataDirectory::SetRoot(dir);
    engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
    int frames = 0;
    for (auto _ : state) {
        engine::PlayerPrefs::ResetForTests();
        engine::Random::InitState(3);
        {
            engine::World world;
            engine::InstallEngineSystems(world);
            content::InstallGame(world);
            for (frames = 0; frames < kMaxBootFrames; ++frames) {
                world.Step();
                if (world.scenes().GetActiveScene().buildIndex() == SceneIndex::MainScene && ViewManager::I() &&
                    ViewManager::I()->currentView() != nullptr) {
                    break;
                }
            }
        }
        engine::Services::ResetToDefaults();
        if (frames == kMaxBootFrames) {
            state.SkipWithError("the main scene never became interactive");
            return;
        }
    }
    state.counters["boot_frames"] = frames;
}

}  // namespace

BENCHMARK(BM_BootToMainScene)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
