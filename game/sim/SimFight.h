#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/ScriptedInputSource.h"
#include "game/data/ConfigAI.h"
#include "game/sim/QuickFight.h"
#include "game/sim/FightInput.h"

class SimBot;

namespace engine {
class World;
}

namespace content {

// One fight to play headless or in the game: the match, the AI rows of both sides, the seed and
// who plays the player's side (the bot, a recording, or a person at the live controls).
struct SimFightSetup {
    QuickFightMatch match;
    int playerAiRow = 0;  // row the bot on the player's side decides with
    int npcAiRow = -1;    // row of the computer's fighter; below 0 the difficulty draws one
    std::uint64_t seed = 1;
    int maxFrames = 30 * 400;  // frames of fighting before the clock decides on HP
    // Nobody takes damage: the fight runs for maxFrames (a benchmark of a whole long fight).
    bool truce = false;
    // When set, the player's controls read exactly these frames (a recording), one per frame from
    // the start of the fight, instead of the bot's presses; past their end they read released.
    const std::vector<FightInputFrame>* replayInput = nullptr;
    // Nobody presses for the player: a person plays at the live controls (a recorded game).
    bool liveInput = false;
    // When set, an input script plays the player's side from the first frame of the world, as
    // the game's --script option plays it (a player mashing buttons), instead of the bot.
    std::shared_ptr<const std::vector<engine::InputScriptStep>> script;
    // When set, both sides read their AI rows from this table instead of the content's (the
    // tuner's candidate rows).
    std::shared_ptr<const ConfigAI> aiTable;
    // Keeps what the player's controls read each frame in the result (a recording, a replay's
    // check); a series that keeps only the results leaves it off and the fight plays the same.
    bool recordInput = true;
};

// How the fight ended: who won, after how long, and the HP both sides had left.
struct SimFightResult {
    bool ok = false;
    std::string error;  // why the fight could not be played
    bool playerWon = false;
    bool decided = false;  // false when the frame cap (or the game quitting) came first
    // Frames from the start of the world to the start of the fight are capped at this.
    static constexpr int kMaxBootFrames = 30 * 60;
    int frames = 0;           // frames from the start of the fight to its end
    int playerHP = 0;
    int npcHP = 0;            // of the opponent the fight ended against
    int opponentsBeaten = 0;  // a survival run meets one opponent after another
    int firstNpc = -1;        // roster slot of the opponent the fight started against
    int firstNpcAiRow = -1;   // and its AI row
    // What the player's controls read, one frame from the start of the fight to its end (empty
    // unless the set-up records them).
    std::vector<FightInputFrame> input;
    // Digest of both fighters' HP, KI, positions and states and of the frame count at the end.
    std::uint64_t stateHash = 0;
};

// Plays one fight in the given world (booted with InstallGame by the caller and not yet stepped):
// the bot, a recording or a person plays the player's side, the computer's brain plays its side,
// and what the player's controls read is recorded (a person's recorded fight has no pause
// button: a replay cannot pause). A versus fight is over when a fighter falls; a survival run
// when the player falls or the last opponent does (the next opponent comes in after each). The
// fight advances one world frame per Step, so a caller can drive the frames itself (a benchmark
// timing single battle frames, the game's own loop); Run plays it whole.
class SimFight {
public:
    SimFight(engine::World& world, const SimFightSetup& setup);
    ~SimFight();
    SimFight(const SimFight&) = delete;
    SimFight& operator=(const SimFight&) = delete;

    // Runs one world frame; false once the fight is over (or could not start), and from then on.
    bool Step();
    // Removes its frame hook, releases the bot's buttons and returns how the fight ended.
    SimFightResult Finish();
    // Constructs a fight, steps it until it is over and finishes it.
    static SimFightResult Run(engine::World& world, const SimFightSetup& setup);

private:
    void Drive();
    void ReadControls();
    void HidePauseButton();
    bool Observe();
    bool WithinLimits() const;
    void Detach();

    engine::World& world_;
    SimFightSetup setup_;
    SimFightResult result_;
    std::unique_ptr<SimBot> bot_;
    engine::ScriptedInputSource script_;
    std::uint64_t scriptSystem_ = 0;
    int startFrame_ = -1;  // world frame the fight started in; below 0 while the battle boots
    std::uint64_t driveSystem_ = 0;
    std::uint64_t inputSystem_ = 0;
    std::uint64_t pauseSystem_ = 0;
    // The scene listeners that set the match up when the main scene opens.
    std::uint64_t matchListener_ = 0;
    std::uint64_t rowListener_ = 0;
    const void* lastFallen_ = nullptr;  // the opponent whose fall was counted last
    bool over_ = false;
    bool finished_ = false;
};

}  // namespace content
