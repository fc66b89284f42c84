#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

/// What the command line chose.
struct AppOptions {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::string dataDir;
    std::string contentDir;
    std::optional<std::uint64_t> seed;
    std::string scriptFile;
    std::vector<std::string> screenshotSpecs;
    std::vector<engine::ScreenshotRequest> screenshots;
    bool fullscreen = false;
    std::string quickFight;  // "MODE,P1,P2,DIFFICULTY"; empty: the menus
    std::string recordFile;  // the first fight played is saved here as a replay
    std::string audioOut;    // the mix the player hears is recorded here as a WAV file
    unsigned audioParts = ~0u;  // the parts of the mix heard (bit 1 << engine::AudioPart); all by default
    std::optional<int> playerAi;  // the bot plays the player's side of the quick fight with this AI row
    std::string now;         // "YYYY-MM-DDThh:mm:ss": the game's clock stands at this time; empty: the device's
};

/// Turns each "FRAME=FILE.png" into a request; false with a message naming the bad one.
bool ParseScreenshotSpecs(AppOptions& options, std::string& error);
/// Parses "FRAME=FILE.png" specs into requests; false with a message naming the bad one.
bool ParseScreenshotSpecs(const std::vector<std::string>& specs, std::vector<engine::ScreenshotRequest>& out,
                          std::string& error);
/// Turns "music,announcer,effects,hits" (any of them, comma-separated) into the set of parts of
/// the mix heard for --audio-only; false with a message naming the word it does not know.
bool ParseAudioParts(const std::string& list, unsigned& parts, std::string& error);
/// Checks that a replay can be written at `file` (its folder exists and it is not a folder);
/// false with a one-line message naming the option.
bool CheckRecordFile(const std::string& file, std::string& error);
/// The same check for the file of any option that writes one (named in the message).
bool CheckOutputFile(const std::string& option, const std::string& file, std::string& error);
