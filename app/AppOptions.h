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
    std::string now;         // "YYYY-MM-DDThh:mm:ss": the game's clock stands at this time; empty: the device's
};

/// Turns each "FRAME=FILE.png" into a request; false with a message naming the bad one.
bool ParseScreenshotSpecs(AppOptions& options, std::string& error);
/// Parses "FRAME=FILE.png" specs into requests; false with a message naming the bad one.
bool ParseScreenshotSpecs(const std::vector<std::string>& specs, std::vector<engine::ScreenshotRequest>& out,
                          std::string& error);
/// Checks that a replay can be written at `file` (its folder exists and it is not a folder);
/// false with a one-line message naming the option.
bool CheckRecordFile(const std::string& file, std::string& error);
