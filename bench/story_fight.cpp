// A whole 300-second fight simulated headless, as the sim command plays it: boot, the battle
// scene with both fighters, the bot working the player's buttons, the computer's brain, effects
// and HUD, no drawing. Nobody takes damage, so the fight lasts the whole 300 seconds.
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/content/sim/SimRunner.h"

namespace {

constexpr int kFightSeconds = 300;
constexpr int kFramesPerSecond = 30;

void BM_StoryFight300s(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const auto dir = std::filesystem::temp_directory_path() / "auraduel-bench-story-fight";
    std::filesystem::create_directories(dir);
    engine::DataDirectory::SetRoot(dir);
    engine::PlayerPrefs::ResetForTests();
    engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
    content::SimFightSetup setup;
    setup.match.player = 0;
    setup.match.npc = 3;
    setup.match.difficulty = GameDifficult::HARD;
    setup.playerAiRow = 7;
    setup.seed = 11;
    setup.truce = true;
    setup.maxFrames = kFightSeconds * kFramesPerSecond;
    int frames = 0;
    for (auto _ : state) {
        const content::SimFightRecord fight = content::SimRunner::PlayFresh(setup);
        if (!fight.result.ok) {
            state.SkipWithError(fight.result.error.c_str());
            return;
        }
        frames = fight.result.frames;
    }
    state.counters["fight_frames"] = frames;
}

}  // namespace

BENCHMARK(BM_StoryFight300s)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
