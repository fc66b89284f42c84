#pragma once

#include <string>

namespace CLI {
class App;
}

// What `auraduel replay` was asked for.
struct ReplayCommandOptions {
    std::string file;
    bool headless = false;
    bool verify = false;
    std::string contentDir;
};

// Adds the `replay` subcommand and its options; returns the subcommand.
CLI::App* AddReplayCommand(CLI::App& cli, ReplayCommandOptions& options);
// Plays a replay back. With --headless --verify: 0 when it ends in the recorded state, 4 on a
// different end, 5 for a replay of other content, 2 for a damaged file or bad arguments.
int RunReplayCommand(const ReplayCommandOptions& options);
