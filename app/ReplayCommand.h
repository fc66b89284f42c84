#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

// What `auraduel replay` was asked for.
struct ReplayCommandOptions {
    std::string file;
    bool headless = false;
    bool verify = false;
    std::string contentDir;
    std::vector<std::string> screenshotSpecs;  // "FRAME=FILE.png", windowed only
};

// Adds the `replay` subcommand and its options; returns the subcommand.
CLI::App* AddReplayCommand(CLI::App& cli, ReplayCommandOptions& options);
// Plays a replay back: in a window at normal speed (the recorded controls drive the player, the
// live devices do not reach the fight; Escape or closing the window quits), or headless, printing
// how it ended. With --verify: 0 when it ends in the recorded state, 4 on a different end. Always:
// 5 for a replay of other content, 2 for a damaged file or bad arguments, 1 when it could not be
// shown or a verified playback was closed before its end.
int RunReplayCommand(const ReplayCommandOptions& options);
