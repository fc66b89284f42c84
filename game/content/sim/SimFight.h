#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/content/battle/QuickFight.h"

namespace engine {
class World;
}

namespace content {

// One computer-against-computer fight to play: the match, the AI rows of both sides and the seed.
struct SimFightSetup {
    QuickFightMatch match;
    int playerAiRow = 0;  // row the bot on the player's side decides with
    int npcAiRow = -1;    // row of the computer's fighter; below 0 the difficulty draws one
    std::uint64_t seed = 1;
    int maxFrames = 30 * 400;  // frames of fighting before the clock decides on HP
    // Nobody takes damage: the fight runs for maxFrames (a benchmark of a whole long fight).
    bool truce = false;
    // When set, these frame input codes (from a recording) play the player's side instead of the bot.
    const std::vector<std::uint32_t>* replayInput = nullptr;
};

// How the fight ended: who won, after how long, and the HP both sides had left.
struct SimFightResult {
    bool ok = false;
    std::string error;  // why the fight could not be played
    bool playerWon = false;
    bool decided = false;  // false when the frame cap came first
    // Frames from the start of the world to the start of the fight are capped at this.
    static constexpr int kMaxBootFrames = 30 * 60;
    int frames = 0;        // frames from the start of the fight to its end
    int playerHP = 0;
    int npcHP = 0;
    // The player's side, one input code per frame of the fight (see SimBot).
    std::vector<std::uint32_t> input;
    // Digest of both fighters' HP, KI, positions and states and of the frame count at the end.
    std::uint64_t stateHash = 0;
};

// Plays one fight headless in the given world (booted with InstallGame by the caller and not yet
// stepped): the bot presses the player's buttons, the computer's brain plays its side.
class SimFight {
public:
    static SimFightResult Run(engine::World& world, const SimFightSetup& setup);
};

}  // namespace content
