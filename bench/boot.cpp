// Boot to an interactive main scene headless: the engine systems, the game's boot chain (tables,
// preferences, prefabs, the sound bank's menu stage, the main scene and its first view), no
// window and no sound device. A launch of the game boots once, in a fresh process; the first
// benchmark measures exactly that, each boot in a child process of its own. The second boots again
// and again in one process, as the sim does for every fight, reusing what the run already made.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

void Prepare(const char* dataDirName) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const auto dir = std::filesystem::temp_directory_path() / dataDirName;
    std::filesystem::create_directories(dir);
    engine::DataDirectory::SetRoot(dir);
    engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
}

// One boot: the frames and seconds to an interactive main scene (the teardown after is not
// counted); frames is kMaxBootFrames when it never became interactive.
struct BootRun {
    double seconds = 0.0;
    int frames = 0;
};

BootRun Boot() {
    engine::PlayerPrefs::ResetForTests();
    engine::Random::InitState(3);
    BootRun run;
    {
        const auto start = std::chrono::steady_clock::now();
        engine::World world;
        engine::InstallEngineSystems(world);
        content::InstallGame(world);
        for (run.frames = 0; run.frames < kMaxBootFrames; ++run.frames) {
            world.Step();
            if (world.scenes().GetActiveScene().buildIndex() == SceneIndex::MainScene && ViewManager::I() &&
                ViewManager::I()->currentView() != nullptr) {
                break;
            }
        }
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    engine::Services::ResetToDefaults();
    return run;
}

void BM_BootInAFreshProcess(benchmark::State& state) {
    Prepare("auraduel-bench-boot-fresh");
    int frames = 0;
    for (auto _ : state) {
        int channel[2];
        if (pipe(channel) != 0) {
            state.SkipWithError("no pipe to a child process");
            return;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            const BootRun report = Boot();
            const bool sent = write(channel[1], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
            // Straight out: the measured boot is over, and the parent's state is not ours to tear down.
            _exit(sent ? 0 : 1);
        }
        close(channel[1]);
        BootRun report;
        const bool got = child > 0 && read(channel[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
        close(channel[0]);
        int status = 0;
        if (child > 0) waitpid(child, &status, 0);
        if (!got || report.frames == kMaxBootFrames) {
            state.SkipWithError("the child's main scene never became interactive");
            return;
        }
        state.SetIterationTime(report.seconds);
        frames = report.frames;
    }
    state.counters["boot_frames"] = frames;
}

void BM_BootAgainInTheSameRun(benchmark::State& state) {
    Prepare("auraduel-bench-boot-again");
    int frames = 0;
    for (auto _ : state) {
        const BootRun run = Boot();
        if (run.frames == kMaxBootFrames) {
            state.SkipWithError("the main scene never became interactive");
            return;
        }
        state.SetIterationTime(run.seconds);
        frames = run.frames;
    }
    state.counters["boot_frames"] = frames;
}

}  // namespace

// The fresh-process boot runs first, while this process has made nothing it could hand down.
BENCHMARK(BM_BootInAFreshProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_BootAgainInTheSameRun)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_MAIN();
