#include "game/sim/SimFight.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/combat/BaseCharacter.h"
#include "game/sim/SimBot.h"
#include "game/data/ConfigDataManager.h"
#include "game/core/SceneIndex.h"
#include "game/match/BattleFlags.h"
#include "game/match/GameManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameGUI.h"
#include "game/match/InGameManager.h"
#include "game/core/StartFailure.h"

namespace content {
namespace {

// Frames of recorded controls reserved when a fight starts (ten minutes at 30 frames a second).
constexpr int kReservedInputFrames = 30 * 600;

// FNV-1a, 64 bits: a stable digest of the values a fight ends with.
constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

template <class T>
void Mix(std::uint64_t& hash, const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (const unsigned char byte : bytes) {
        hash ^= byte;
        hash *= kFnvPrime;
    }
}

std::uint64_t StateHash(const BaseCharacter& player, const BaseCharacter& npc, int frames) {
    std::uint64_t hash = kFnvOffset;
    for (const BaseCharacter* fighter : {&player, &npc}) {
        Mix(hash, fighter->HP());
        Mix(hash, fighter->KI());
        Mix(hash, fighter->position().x);
        Mix(hash, fighter->position().y);
        Mix(hash, static_cast<int>(fighter->stateID()));
    }
    Mix(hash, frames);
    return hash;
}

}  // namespace

SimFight::SimFight(engine::World& world, const SimFightSetup& setup) : world_(world), setup_(setup) {
    // Every fight starts as a fresh run has it, past the first-fight help that waits for a tap.
    BattleFlags::Reset();
    engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
    matchListener_ = QuickFight::Start(world_, setup_.match);
    if (setup_.npcAiRow >= 0) {
        // After the quick fight drew a row for the difficulty, the chosen row replaces it before
        // the battle builds its fighters.
        rowListener_ = world_.scenes().AddSceneLoaded([row = setup_.npcAiRow](engine::Scene& scene) {
            if (scene.buildIndex() == SceneIndex::MainScene) GameManager::I()->enemyAILv = row;
        });
    }
    // The record of the controls grows by a frame each frame: room for a whole ordinary fight up
    // front keeps a steady battle frame free of allocations.
    if (setup_.recordInput) {
        result_.input.reserve(static_cast<size_t>(std::clamp(setup_.maxFrames, 0, kReservedInputFrames)) + 1);
    }
    if (setup_.script) {
        script_.Append(*setup_.script);
        scriptSystem_ = world_.AddSystem(engine::FramePhase::PlatformEvents, [this] { script_.Tick(); });
    }
    driveSystem_ = world_.AddSystem(engine::FramePhase::PlatformEvents, [this] { Drive(); });
    // Added after the engine's input step, so it sees (and forces) what this frame latched.
    inputSystem_ = world_.AddSystem(engine::FramePhase::Input, [this] { ReadControls(); });
    // Right after the sequence that shows the pause button, before it is drawn or can be clicked;
    // a playback hides it too, so it shows the fight as it was played.
    if (setup_.liveInput || setup_.replayInput) {
        pauseSystem_ = world_.AddSystem(engine::FramePhase::Tweens, [this] { HidePauseButton(); });
    }
}

SimFight::~SimFight() { Detach(); }

void SimFight::Detach() {
    if (driveSystem_ == 0) return;
    // The next fight in this world sets up its own match.
    world_.scenes().RemoveSceneLoaded(matchListener_);
    if (rowListener_ != 0) world_.scenes().RemoveSceneLoaded(rowListener_);
    matchListener_ = rowListener_ = 0;
    world_.RemoveSystem(driveSystem_);
    world_.RemoveSystem(inputSystem_);
    if (pauseSystem_ != 0) world_.RemoveSystem(pauseSystem_);
    if (scriptSystem_ != 0) world_.RemoveSystem(scriptSystem_);
    driveSystem_ = inputSystem_ = pauseSystem_ = scriptSystem_ = 0;
    // Only the bot's own presses are let go: a person's (or a script's) stay theirs.
    if (bot_) SimBot::ReleaseAll();
}

// Before the frame's input step: notes the start of the fight and lets the bot press.
void SimFight::Drive() {
    // The candidate table stands in for the content's once boot has read the tables.
    if (setup_.aiTable && ConfigDataManager::configAI && ConfigDataManager::configAI != setup_.aiTable) {
        ConfigDataManager::configAI = setup_.aiTable;
    }
    InGameManager* battle = InGameManager::Current();
    if (!battle) return;
    // A chosen row plays every opponent of a survival run, not only the first: the next one is
    // built a frame after the rules drew its row.
    if (setup_.npcAiRow >= 0 && startFrame_ >= 0) GameManager::I()->enemyAILv = setup_.npcAiRow;
    if (!battle->fightStarted()) return;
    BaseCharacter* self = battle->playerP1.Get();
    BaseCharacter* opponent = battle->npcP2.Get();
    if (!self || !opponent) return;
    if (startFrame_ < 0) {
        startFrame_ = result_.frames;
        result_.firstNpc = GameManager::I()->npc;
        result_.firstNpcAiRow = GameManager::I()->GetEnemyAILevel();
        if (setup_.truce) self->trainingMode = opponent->trainingMode = true;
    }
    if (setup_.replayInput || setup_.liveInput || setup_.script) return;
    if (!bot_) {
        const ConfigAI* table = ConfigDataManager::configAI.get();
        const ConfigAIRecord* row = table ? table->GetRecord(TableKey(setup_.playerAiRow)) : nullptr;
        if (!row) {
            result_.error = "the AI table has no row with id " + std::to_string(setup_.playerAiRow);
            return;
        }
        bot_ = std::make_unique<SimBot>(*row, setup_.seed);
    }
    bot_->Decide(*self, *opponent);
}

// After the frame's input step: a playback forces the recorded frame (released controls before
// the fight), and from the start of the fight every frame's controls are recorded as read.
void SimFight::ReadControls() {
    if (setup_.replayInput) {
        const std::vector<FightInputFrame>& frames = *setup_.replayInput;
        const size_t frame = static_cast<size_t>(result_.frames - startFrame_);
        FightInput::Force(startFrame_ >= 0 && frame < frames.size() ? frames[frame] : FightInputFrame{});
    }
    if (startFrame_ >= 0 && setup_.recordInput) result_.input.push_back(FightInput::Read());
}

// A person's recorded fight cannot be paused: the pause screen is a UI click the recording of the
// controls does not hold, so a replay would go on where the fight stood still.
void SimFight::HidePauseButton() {
    InGameGUI* hud = InGameGUI::Current();
    if (!hud) return;
    if (engine::GameObject* pause = hud->menuBtn.Get(); pause && pause->activeSelf()) pause->SetActive(false);
}

// After a frame: notes both fighters' state; true when the fight is over.
bool SimFight::Observe() {
    InGameManager* battle = InGameManager::Current();
    if (startFrame_ < 0 || !battle) return false;
    BaseCharacter* self = battle->playerP1.Get();
    BaseCharacter* opponent = battle->npcP2.Get();
    if (!self || !opponent) return false;
    result_.playerHP = self->HP();
    result_.npcHP = opponent->HP();
    result_.stateHash = StateHash(*self, *opponent, result_.frames - startFrame_);
    if (opponent->isDead() && opponent != lastFallen_) {
        lastFallen_ = opponent;
        ++result_.opponentsBeaten;
    }
    // A survival run goes on past a fallen opponent until the battle itself ends.
    const bool runGoesOn = setup_.match.mode == GameMode::SURVIVAL && battle->fightStarted();
    if (!self->isDead() && !(opponent->isDead() && !runGoesOn)) return false;
    result_.decided = true;
    result_.playerWon = !self->isDead();
    return true;
}

bool SimFight::WithinLimits() const {
    if (!result_.error.empty()) return false;
    return startFrame_ < 0 ? result_.frames < SimFightResult::kMaxBootFrames
                           : result_.frames - startFrame_ < setup_.maxFrames;
}

bool SimFight::Step() {
    if (over_) return false;
    world_.Step();
    if (Observe()) {
        // The frame count stays on the frame of the fall.
        over_ = true;
        return false;
    }
    ++result_.frames;
    over_ = !WithinLimits();
    return !over_;
}

SimFightResult SimFight::Finish() {
    if (finished_) return result_;
    finished_ = true;
    over_ = true;
    Detach();
    if (!result_.error.empty()) return result_;
    if (startFrame_ < 0) {
        result_.error = StartFailure::failed() ? "the game cannot start: " + StartFailure::message()
                                               : "the fight never started (see the log for the match set-up)";
        return result_;
    }
    if (!result_.decided) result_.playerWon = result_.playerHP > result_.npcHP;
    result_.frames -= startFrame_;
    result_.ok = true;
    return result_;
}

SimFightResult SimFight::Run(engine::World& world, const SimFightSetup& setup) {
    SimFight fight(world, setup);
    while (fight.Step()) {
    }
    return fight.Finish();
}

}  // namespace content
