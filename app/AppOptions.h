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
};

/// Turns each "FRAME=FILE.png" into a request; false with a message naming the bad one.
bool ParseScreenshotSpecs(AppOptions& options, std::string& error);
