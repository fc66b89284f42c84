/*
 * Runs a quick fight headless and lets a bot press the player's controls. The constructor sets
 * process-wide state first (data folder, preferences, input, random seed), then installs the
 * engine and game into its world and starts the match. From there each world step calls Drive,
 * which does nothing until a battle has started, then makes the bot once and applies one decision
 * per frame.
 */
#include "bench/support/BotFight.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/DataDirectory.h"
#include "engine/input/VirtualInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/services/Services.h"
#include "game/combat/BaseCharacter.h"
#include "game/content/GameContent.h"
#include "game/data/ConfigDataManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameManager.h"

namespace bench {
namespace {

constexpr int kMaxBootFrames = 30 * 60;

}  // namespace

BotFight::BotFight(const Options& options) : options_(options) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const auto dir = std::filesystem::temp_directory_path() / options.dataDirName;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::DataDirectory::SetRoot(dir);
    engine::PlayerPrefs::ResetForTests();
    engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
    engine::VirtualInput::Reset();
    engine::Random::InitState(options.seed);
    engine::InstallEngineSystems(world_);
    content::InstallGame(world_);
    engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);  // past the first-fight help
    content::QuickFight::Start(world_, options.match);
    // Drive runs inside each world step, so a caller only has to step the world to keep the bot
    // playing.
    world_.AddSystem(engine::FramePhase::PlatformEvents, [this] { Drive(); });
}

// The body runs before the members are destroyed, so the services are back to their defaults by
// the time world_ goes.
BotFight::~BotFight() { engine::Services::ResetToDefaults(); }

bool BotFight::StepUntilFighting() {
    // Drive sets bot_ from inside Step, and that ends the loop early. Otherwise it gives up after
    // 1800 frames.
    for (int frame = 0; frame < kMaxBootFrames && !bot_; ++frame) world_.Step();
    return bot_.has_value() && fighting();
}

bool BotFight::fighting() const {
    InGameManager* battle = InGameManager::Current();
    return battle && battle->fightStarted();
}

BaseCharacter* BotFight::Opponent() {
    InGameManager* battle = InGameManager::Current();
    return battle && battle->fightStarted() ? battle->npcP2.Get() : nullptr;
}

void BotFight::Drive() {
    InGameManager* battle = InGameManager::Current();
    if (!battle || !battle->fightStarted()) return;
    BaseCharacter* self = battle->playerP1.Get();
    BaseCharacter* opponent = battle->npcP2.Get();
    if (!self || !opponent || opponent->isDead()) return;
    if (!bot_) {
        const ConfigAIRecord* row = ConfigDataManager::configAI->GetRecord(TableKey(options_.botAiRow));
        // Without the row bot_ stays empty, so StepUntilFighting runs to its limit and returns
        // false.
        if (!row) return;
        bot_.emplace(*row, options_.seed);
    }
    // Every frame: a survival run brings new opponents, each starting without the truce.
    self->trainingMode = options_.truce != Truce::Nobody;
    // PlayerOnly sets the flag on the player's side alone, Both on the two fighters, Nobody on
    // neither.
    opponent->trainingMode = options_.truce == Truce::Both;
    SimBot::Apply(bot_->Decide(*self, *opponent));
}

}  // namespace bench
