// What one fight of `auraduel sim` costs, split into its set-up and its frames: a versus battle
// between two fighters, the bot on one side and the computer's brain on the other, in a world
// that plays one fight after another as each sim process does (booted once, reset between
// fights, portraits unseen). BM_SimFightSetUp stops each fight on its first frame: it pays for
// the reset, the boot and intro frames of the battle, building the battle and taking the last
// one down. BM_SimFightWhole plays a truce of a typical fight's length (29 seconds). The frames
// cost the difference, and the set-up should cost no more than they do. BM_SimFightSetUpFresh
// is the same set-up in a new world each time (what a process pays for its first fight).
#include <filesystem>
#include <optional>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/content/UnseenPictures.h"
#include "game/sim/SimRunner.h"
#include "game/sim/SimWorld.h"

namespace {

constexpr int kTypicalFightFrames = 29 * 30;

void Fight(benchmark::State& state, int maxFrames, bool fresh) {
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
    setup.recordInput = false;  // as a series plays its fights
    // Once before the timing: what a run makes once is not a fight's cost.
    // (A fresh world each time has no world kept beside it: one world runs at a time.)
    std::optional<content::SimWorld> world;
    if (!fresh) world.emplace();
    if (!(fresh ? content::SimRunner::PlayFresh(setup) : world->Play(setup)).result.ok) {
        state.SkipWithError("the fight could not be played");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        const content::SimFightRecord fight = fresh ? content::SimRunner::PlayFresh(setup) : world->Play(setup);
        if (!fight.result.ok) {
            state.SkipWithError(fight.result.error.c_str());
            return;
        }
        frames = fight.result.frames;
    }
    state.counters["fight_frames"] = frames;
    content::UnseenPictures::Set(false);
}

void BM_SimFightSetUp(benchmark::State& state) { Fight(state, 1, false); }
void BM_SimFightWhole(benchmark::State& state) { Fight(state, kTypicalFightFrames, false); }
void BM_SimFightSetUpFresh(benchmark::State& state) { Fight(state, 1, true); }

}  // namespace

BENCHMARK(BM_SimFightSetUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimFightWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimFightSetUpFresh)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
