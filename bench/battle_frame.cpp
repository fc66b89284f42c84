// One steady battle frame of the real game, headless and without drawing: the versus battle
// scene as a quick fight builds it, with both fighters and their state machines, the computer's
// brain, a bot working the player's buttons through the player's controls, skills and effects
// from their pools, the camera, and the HUD with its bars and banners. Nobody takes damage, so
// the fight never ends. After five minutes of fighting every pool and list has reached its size;
// the counter reports heap allocations per frame over the measured frames.

#include <cstdint>
#include <benchmark/benchmark.h>

#include "bench/support/BotFight.h"
#include "bench/support/HeapCounter.h"

namespace {

constexpr int kWarmUpFrames = 30 * 300;  // five minutes of fighting

bench::BotFight::Options Versus() {
    bench::BotFight::Options options;
    options.match.mode = GameMode::VERSUS;
    options.match.player = 0;
    options.match.npc = 3;
    options.match.difficulty = GameDifficult::HARD;
    options.botAiRow = 7;
    options.seed = 11;
    options.truce = bench::BotFight::Truce::Both;
    options.dataDirName = "auraduel-bench-battle";
    return options;
}

// The measured frames, in a function of their own so a profiler can count just them
// (scripts/frame-instructions counts its instructions under callgrind).
[[gnu::noinline]] void MeasuredFrames(benchmark::State& state, bench::BotFight& battle) {
    for (auto _ : state) battle.Step();
}

void BM_BattleFrame(benchmark::State& state) {
    bench::BotFight battle(Versus());
    bool fighting = battle.StepUntilFighting();
    for (int frame = 0; fighting && frame < kWarmUpFrames; ++frame) battle.Step();
    if (!fighting || !battle.fighting()) {
        state.SkipWithError("the fight did not start, or ended during the warm-up");
        return;
    }
    const std::int64_t before = bench::HeapCounter::allocations();
    MeasuredFrames(state, battle);
    const std::int64_t allocations = bench::HeapCounter::allocations() - before;
    if (!battle.fighting()) state.SkipWithError("the fight ended while it was measured");
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["allocs"] = static_cast<double>(allocations);
}

}  // namespace

// A fixed count, so one run measures them all: about two hours of fighting.
constexpr int kMeasuredFrames = 200000;
BENCHMARK(BM_BattleFrame)->Iterations(kMeasuredFrames);
BENCHMARK_MAIN();
