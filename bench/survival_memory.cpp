// Memory over a five-opponent survival run of the real game, headless: the bot fights each
// opponent for twenty seconds (neither side takes damage from the other), then the opponent falls and
// the run brings the next one. The live heap is read at the same point of every fight; a run
// that keeps what fallen opponents left behind would grow with each. Growth is counted from the
// second fight to the last (the first opponent's arrival fills pools and lists the later ones
// reuse), in a first run and in a second against the same opponents, and what the process holds
// after the second run's world is gone is compared with after the first.
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BotFight.h"
#include "bench/support/HeapCounter.h"
#include "game/combat/BaseCharacter.h"
#include "game/match/GameManager.h"

namespace {

constexpr int kOpponents = GameManager::kSurvivalDefeatsToWin + 1;
constexpr int kFightFrames = 30 * 20;    // twenty seconds with each opponent
constexpr int kArrivalFrames = 30 * 60;  // at most a minute for the next opponent to come in

bench::BotFight::Options Survival() {
    bench::BotFight::Options options;
    options.match.mode = GameMode::SURVIVAL;
    options.match.player = 0;
    options.match.npc = 1;
    options.match.difficulty = GameDifficult::MEDIUM;
    options.botAiRow = 7;
    options.seed = 5;
    options.truce = bench::BotFight::Truce::Both;
    options.dataDirName = "auraduel-bench-survival";
    return options;
}

// The opponent now fighting, once it differs from `previous`; null if none came in time.
BaseCharacter* NextOpponent(bench::BotFight& run, const BaseCharacter* previous) {
    for (int frame = 0; frame < kArrivalFrames; ++frame) {
        if (BaseCharacter* opponent = bench::BotFight::Opponent(); opponent && opponent != previous && !opponent->isDead()) {
            return opponent;
        }
        run.Step();
    }
    return nullptr;
}

// The live heap in each fight of one run, and once the run's world is gone.
struct RunMemory {
    std::vector<long long> live;
    long long after = 0;
    bool ok = false;
};

RunMemory PlayRun() {
    RunMemory memory;
    {
        bench::BotFight run(Survival());
        const BaseCharacter* previous = nullptr;
        for (int i = 0; i < kOpponents; ++i) {
            BaseCharacter* opponent = NextOpponent(run, previous);
            if (!opponent) return memory;
            for (int frame = 0; frame < kFightFrames; ++frame) run.Step();
            memory.live.push_back(bench::HeapCounter::liveBytes());
            previous = opponent;
            opponent->SetHP(0);
        }
    }
    memory.after = bench::HeapCounter::liveBytes();
    memory.ok = true;
    return memory;
}

// Two runs against the same five opponents: the first meets their content for the first time
// (records, the energy colours of their skills), the second shows what a run itself keeps.
void BM_SurvivalRunMemory(benchmark::State& state) {
    RunMemory first;
    RunMemory second;
    for (auto _ : state) {
        first = PlayRun();
        second = PlayRun();
        if (!first.ok || !second.ok) {
            state.SkipWithError("the next survival opponent never came in");
            return;
        }
    }
    constexpr double kKiB = 1024.0;
    auto kib = [&](long long bytes) { return static_cast<double>(bytes) / kKiB; };
    state.counters["live_kib_first_fight"] = kib(first.live.front());
    state.counters["growth_kib_first_run"] = kib(first.live.back() - first.live[1]);
    state.counters["growth_kib_second_run"] = kib(second.live.back() - second.live[1]);
    state.counters["kept_kib_between_runs"] = kib(second.after - first.after);
}

}  // namespace

BENCHMARK(BM_SurvivalRunMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
