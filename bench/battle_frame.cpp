// One steady battle frame of the real game, headless and without drawing: the versus battle
// scene as a quick fight builds it, with both fighters and their state machines, the computer's
// brain, a bot working the player's buttons through the player's controls, skills and effects
// from their pools, the camera, and the HUD with its bars and banners. Nobody takes damage, so
// the fight never ends. After five minutes of fighting every pool and list has reached its size;
// the counter reports heap allocations per frame over the measured frames.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/files/DataDirectory.h"
#include "engine/input/VirtualInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/services/Services.h"
#include "game/combat/BaseCharacter.h"
#include "game/content/GameContent.h"
#include "game/content/battle/QuickFight.h"
#include "game/content/sim/SimBot.h"
#include "game/core/ConfigDataManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameManager.h"

namespace {

std::atomic<long> gAllocations{0};
std::atomic<bool> gCounting{false};

constexpr int kWarmUpFrames = 30 * 300;  // five minutes of fighting
constexpr int kMaxBootFrames = 30 * 60;
constexpr int kBotAiRow = 7;
constexpr std::uint64_t kSeed = 11;

// The game booted into a versus quick fight, the bot on the player's side.
class Battle {
public:
    Battle() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        const auto dir = std::filesystem::temp_directory_path() / "auraduel-bench-battle";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::DataDirectory::SetRoot(dir);
        engine::PlayerPrefs::ResetForTests();
        engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
        engine::VirtualInput::Reset();
        engine::Random::InitState(kSeed);
        engine::InstallEngineSystems(world_);
        content::InstallGame(world_);
        // Past the first-fight help, which waits for a tap.
        engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
        content::QuickFightMatch match;
        match.mode = GameMode::VERSUS;
        match.player = 0;
        match.npc = 3;
        match.difficulty = GameDifficult::HARD;
        content::QuickFight::Start(world_, match);
        world_.AddSystem(engine::FramePhase::PlatformEvents, [this] { Drive(); });
    }

    ~Battle() { engine::Services::ResetToDefaults(); }

    // Boots and fights until the warm-up is over; false when the fight never started or ended.
    bool WarmUp() {
        for (int frame = 0; frame < kMaxBootFrames && !bot_; ++frame) world_.Step();
        if (!bot_) return false;
        for (int frame = 0; frame < kWarmUpFrames; ++frame) world_.Step();
        return fighting();
    }

    void Step() { world_.Step(); }

    bool fighting() const {
        InGameManager* battle = InGameManager::Current();
        return battle && battle->fightStarted();
    }

private:
    void Drive() {
        InGameManager* battle = InGameManager::Current();
        if (!battle || !battle->fightStarted()) return;
        BaseCharacter* self = battle->playerP1.Get();
        BaseCharacter* opponent = battle->npcP2.Get();
        if (!self || !opponent) return;
        if (!bot_) {
            const ConfigAIRecord* row = ConfigDataManager::configAI->GetRecord(TableKey(kBotAiRow));
            if (!row) return;
            bot_.emplace(*row, kSeed);
            self->trainingMode = opponent->trainingMode = true;
        }
        SimBot::Apply(bot_->Decide(*self, *opponent));
    }

    engine::World world_;
    std::optional<SimBot> bot_;
};

// The measured frames, in a function of their own so a profiler can count just them
// (scripts/frame-instructions counts its instructions under callgrind).
[[gnu::noinline]] void MeasuredFrames(benchmark::State& state, Battle& battle) {
    for (auto _ : state) battle.Step();
}

void BM_BattleFrame(benchmark::State& state) {
    Battle battle;
    if (!battle.WarmUp()) {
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
