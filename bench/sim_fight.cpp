// What one fight of `auraduel sim` costs, split into its set-up and its frames: a fresh world
// booted into a versus battle between two fighters, the bot on one side and the computer's brain
// on the other, as the sim plays each fight (portraits unseen). BM_SimFightSetUp stops the fight
// on its first frame; BM_SimFightWhole plays a truce of a typical fight's length (29 seconds).
// The frames cost the difference, and the set-up should cost no more than they do. The first
// iteration pays for what a run makes once (the sound bank, the skeleton, the skill pictures).
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/content/UnseenPictures.h"
#include "game/sim/SimRunner.h"

namespace {

constexpr int kTypicalFightFrames = 29 * 30;

void Fight(benchmark::State& state, int maxFrames) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const auto dir = std::filesystem::temp_directory_path() / "auraduel-bench-sim-fight";
    std::filesystem::create_directories(dir);
    engine::DataDirectory::SetRoot(dir);
    engine::PlayerPrefs::ResetForTests();
    engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
    content::UnseenPictures::Set(true);
    content::SimFightSetup setup;
    setup.match.player = 0;
    setup.match.npc = 3;
    setup.match.difficulty = GameDifficult::MEDIUM;
    setup.seed = 5;
    setup.truce = true;
    setup.maxFrames = maxFrames;
    // Once before the timing: what a run makes once is not a fight's cost.
    if (!content::SimRunner::PlayFresh(setup).result.ok) {
        state.SkipWithError("the fight could not be played");
        return;
    }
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
    content::UnseenPictures::Set(false);
}

void BM_SimFightSetUp(benchmark::State& state) { Fight(state, 1); }
void BM_SimFightWhole(benchmark::State& state) { Fight(state, kTypicalFightFrames); }

}  // namespace

BENCHMARK(BM_SimFightSetUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimFightWhole)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
