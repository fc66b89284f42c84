// One steady battle frame of the real game, headless and without drawing: the versus battle
// scene as a quick fight builds it, with both fighters and their state machines, the computer's
// brain, a bot working the player's buttons through the player's controls, skills and effects
// from their pools, the camera, and the HUD with its bars and banners. Nobody takes damage, so
// the fight never ends. After five minutes of fighting every pool and list has reached its size;
// the counter reports heap allocations per frame over the measured frames.
#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "bench/support/BotFight.h"

namespace {

std::atomic<long> gAllocations{0};
std::atomic<bool> gCounting{false};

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
    gAllocations = 0;
    gCounting = true;
    MeasuredFrames(state, battle);
    gCounting = false;
    if (!battle.fighting()) state.SkipWithError("the fight ended while it was measured");
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(gAllocations.load()) / static_cast<double>(state.iterations()));
    state.counters["allocs"] = static_cast<double>(gAllocations.load());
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

// A fixed count, so one run measures them all: about two hours of fighting.
constexpr int kMeasuredFrames = 200000;
BENCHMARK(BM_BattleFrame)->Iterations(kMeasuredFrames);
BENCHMARK_MAIN();
