#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/sim/SimFight.h"

namespace content {

// A recorded fight: the set-up it was played with, the content it was played on, what the
// player's controls read in each frame and the state it ended in. Stored as short text lines; the
// input is run-length encoded: "count*buttons" items, or "count*buttons,horizontal,vertical" when
// the stick is off centre, with the axes written so that they read back to the bit.
struct Replay {
    static constexpr int kVersion = 2;
    // A fight longer than this many frames is not one the game plays (an hour at 30 frames a second).
    static constexpr int kMaxFrames = 30 * 3600;
    SimFightSetup setup;  // replayInput is left empty; `input` holds the frames
    std::uint64_t contentChecksum = 0;
    std::vector<FightInputFrame> input;
    std::uint64_t finalHash = 0;
    int frames = 0;  // frames of the fight: the input has one more when a fall ended it
};

// What reading a replay gave: the replay, or the line and field that were wrong.
struct ReplayParse {
    bool ok = false;
    bool unreadable = false;  // the file itself could not be read (missing, no permission)
    Replay replay;
    std::string error;
};

// What writing a replay gave.
struct ReplayWrite {
    bool ok = false;
    std::string error;
};

class ReplayFile {
public:
    // Digest of every file under the content root (names and bytes, in path order).
    static std::uint64_t ContentChecksum(const std::filesystem::path& contentRoot);
    static std::string Format(const Replay& replay);
    // Reads the text of a replay; `source` names it in errors.
    static ReplayParse Parse(std::string_view text, std::string_view source);
    static ReplayWrite Write(const std::filesystem::path& file, const Replay& replay);
    static ReplayParse Read(const std::filesystem::path& file);
};

}  // namespace content
