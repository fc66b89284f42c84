/*
 * Runs one complete fight in a given world, stepping it frame by frame, and reports who won along
 * with a hash of the end state. A system added to the world supplies the player's input inside
 * each step, from a SimBot or from a recorded input list. The loop around it steps the world and
 * reads the fighters after each step. Both share `startFrame` and `result`, so the system is
 * removed before Run returns.
 */
#include "game/content/sim/SimFight.h"

#include <cstring>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/combat/BaseCharacter.h"
#include "game/content/sim/SimBot.h"
#include "game/core/ConfigDataManager.h"
#include "game/core/SceneIndex.h"
#include "game/match/GameManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameGUI.h"
#include "game/match/InGameManager.h"

namespace content {
namespace {

// FNV-1a, 64 bits: a stable digest of the values a fight ends with.
constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// Hashes the value's raw bytes, so floats must match bit for bit: 0.0 and -0.0 give different
// hashes.
template <class T>
void Mix(std::uint64_t& hash, const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (const unsigned char byte : bytes) {
        hash ^= byte;
        hash *= kFnvPrime;
    }
}

// The order of the fields is part of the result. Changing it, or adding a field, makes hashes
// recorded earlier stop matching.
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

SimFightResult SimFight::Run(engine::World& world, const SimFightSetup& setup) {
    SimFightResult result;
    // Every fight starts as a fresh run has it, past the first-fight help that waits for a tap.
    InGameGUI::PauseTime = false;
    InGameGUI::EndTIme = false;
    InGameGUI::star3minute = false;
    InGameManager::star80hp = false;
    InGameManager::SerNewEnemy = true;
    engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
    QuickFight::Start(world, setup.match);
    if (setup.npcAiRow >= 0) {
        // After the quick fight drew a row for the difficulty, the chosen row replaces it before
        // the battle builds its fighters.
        world.scenes().AddSceneLoaded([row = setup.npcAiRow](engine::Scene& scene) {
            // Other scenes may load on the way to the battle, and only the battle scene's load
            // sets the row.
            if (scene.buildIndex() == SceneIndex::MainScene) GameManager::I()->enemyAILv = row;
        });
    }
    std::unique_ptr<SimBot> bot;
    // Stays -1 until the fight has begun and both fighters exist.
    int startFrame = -1;
    const std::uint64_t botSystem = world.AddSystem(engine::FramePhase::PlatformEvents, [&] {
        InGameManager* battle = InGameManager::Current();
        if (!battle || !battle->fightStarted()) return;
        BaseCharacter* self = battle->playerP1.Get();
        BaseCharacter* opponent = battle->npcP2.Get();
        if (!self || !opponent) return;
        if (startFrame < 0) {
            startFrame = result.frames;
            // Done once, on the first fight frame, and on both fighters.
            if (setup.truce) self->trainingMode = opponent->trainingMode = true;
        }
        if (setup.replayInput) {
            // Input is counted from the fight's first frame, so the time spent loading does not
            // shift a replay.
            const size_t frame = static_cast<size_t>(result.frames - startFrame);
            // Past the end of the recording the code is 0, which releases everything.
            SimBot::Apply(frame < setup.replayInput->size() ? (*setup.replayInput)[frame] : 0u);
            return;
        }
        if (!bot) {
            const ConfigAI* table = ConfigDataManager::configAI.get();
            const ConfigAIRecord* row = table ? table->GetRecord(TableKey(setup.playerAiRow)) : nullptr;
            if (!row) {
                // Setting the error also ends the loop below once this step is over.
                result.error = "the AI table has no row with id " + std::to_string(setup.playerAiRow);
                return;
            }
            // Made on the first fight frame that needs it. In a replay no bot is made and the seed
            // plays no part.
            bot = std::make_unique<SimBot>(*row, setup.seed);
        }
        result.input.push_back(bot->Decide(*self, *opponent));
    });
    // Two limits in turn: kMaxBootFrames while waiting for the start, then setup.maxFrames counted
    // from the start.
    for (; result.error.empty() && (startFrame < 0 ? result.frames < SimFightResult::kMaxBootFrames
                                                    : result.frames - startFrame < setup.maxFrames);
         ++result.frames) {
        world.Step();
        InGameManager* battle = InGameManager::Current();
        if (startFrame < 0 || !battle) continue;
        BaseCharacter* self = battle->playerP1.Get();
        BaseCharacter* opponent = battle->npcP2.Get();
        if (!self || !opponent) continue;
        result.playerHP = self->HP();
        result.npcHP = opponent->HP();
        // Renewed after every step, so the last value stands if the frames run out.
        result.stateHash = StateHash(*self, *opponent, result.frames - startFrame);
        if (self->isDead() || opponent->isDead()) {
            result.decided = true;
            // If both fall in the same frame, the player has not won.
            result.playerWon = !self->isDead();
            // Leaving here skips the increment, so the reported frame count equals the one in the
            // final hash.
            break;
        }
    }
    // The system's lambda refers to locals of this function and must not outlive them. The buttons
    // are let go afterwards, on every way out, so no press carries over into the next fight.
    world.RemoveSystem(botSystem);
    SimBot::ReleaseAll();
    if (!result.error.empty()) return result;
    if (startFrame < 0) {
        result.error = "the fight never started (see the log for the match set-up)";
        return result;
    }
    // Out of frames, the higher HP wins, and a tie does not count as a win for the player.
    if (!result.decided) result.playerWon = result.playerHP > result.npcHP;
    // Leaves only the fight's own frames: a start at 120 and an end at 1020 give 900.
    result.frames -= startFrame;
    result.ok = true;
    return result;
}

}  // namespace content
