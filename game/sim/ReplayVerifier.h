#pragma once

#include <cstdint>
#include <string>

#include "game/sim/ReplayFile.h"
#include "game/sim/SimRunner.h"

namespace content {

// What playing a replay back gave: whether it ended in the recorded state, and if not, why.
struct ReplayVerdict {
    bool ok = false;
    bool otherContent = false;  // recorded on content with another checksum
    std::string message;
    SimFightResult result;
};

// Turns a played fight into a replay and checks replays by playing them again headless.
class ReplayVerifier {
public:
    // The replay of a fight just played on content with this checksum.
    static Replay FromFight(const SimFightRecord& fight, std::uint64_t contentChecksum);
    // The set-up that plays the replay back: its recorded controls drive the player's side for
    // exactly the frames recorded.
    static SimFightSetup PlaybackSetup(const Replay& replay);
    // Refuses a replay recorded on other content (the verdict is not ok and says so).
    static ReplayVerdict CheckContent(const Replay& replay, std::uint64_t contentChecksum);
    // Compares a played-back fight with the recorded end.
    static ReplayVerdict Judge(const Replay& replay, const SimFightResult& played);
    // Plays the replay's input in a fresh world and compares the final state hash. A replay of
    // other content is refused without playing.
    static ReplayVerdict Verify(const Replay& replay, std::uint64_t contentChecksum);
};

}  // namespace content
