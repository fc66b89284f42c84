// A whole 300-second story fight simulated headless, as the sim command plays a fight: boot, the
// battle scene under the story's rules with both fighters, the bot working the player's buttons,
// the computer's brain, effects and HUD, no drawing. Nobody takes damage, so the fight lasts until
// the story clock runs out and the time-out drain ends it. Each fight boots afresh in the same
// run, as the sim's fights do; the first pays for making the sound bank and the skill pictures.
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/sim/SimRunner.h"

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
    setup.match.mode = GameMode::ARCADE;  // the story's rules: its 300-second clock and long opening
    setup.match.player = 0;
    setup.match.npc = 3;
    setup.match.difficulty = GameDifficult::HARD;
    setup.playerAiRow = 7;
    setup.seed = 11;
    setup.truce = true;
    setup.maxFrames = 2 * kFightSeconds * kFramesPerSecond;  // a cap well past the clock
    int frames = 0;
    for (auto _ : state) {
        const content::SimFightRecord fight = content::SimRunner::PlayFresh(setup);
        if (!fight.result.ok) {
            state.SkipWithError(fight.result.error.c_str());
            return;
        }
        frames = fight.result.frames;
        if (frames < kFightSeconds * kFramesPerSecond) {
            state.SkipWithError("the fight ended before the story clock ran out");
            return;
        }
    }
    state.counters["fight_frames"] = frames;
}

}  // namespace

BENCHMARK(BM_StoryFight300s)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
