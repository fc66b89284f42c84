#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace CLI {
class App;
}

// What `auraduel sim` was asked for, as typed.
struct SimCommandOptions {
    std::string fighters = "all";  // "all" or roster slots separated by commas
    std::string mode = "VERSUS";
    std::string difficulty = "MEDIUM";
    int playerAi = 0;
    int npcAi = -1;
    int fights = 10;
    std::uint64_t seed = 1;
    int jobs = 0;  // worker processes; 0: one per core
    bool json = false;
    bool workerTimes = false;  // tell on stderr what each process spent on its fights
    std::string contentDir;
    std::string recordFile;  // write the fight (only with one fight) as a replay here
    bool spread = false;       // spread a short series over the whole roster's pairs
    std::string scriptFile;    // an input script plays the player's side instead of the bot
    bool tune = false;         // tune the AI table toward the ladder
    std::string tuneOut = "ai-tune";  // where the tuned table and the report go
    bool ladder = false;       // measure the AI table's ladder and check it
    bool story = false;        // measure the story's difficulty curve and check it
};

// Adds the `sim` subcommand and its options to the command line; returns the subcommand.
CLI::App* AddSimCommand(CLI::App& cli, SimCommandOptions& options);
// Plays the fights headless and prints them and the summary. Returns the exit status: 2 for
// bad arguments (one line on stderr), 1 when a fight could not be played.
int RunSimCommand(const SimCommandOptions& options);

// Sets up a headless run that never touches the player's saves: a throwaway data directory
// (returned, for the caller to remove) and the content root. Prints the reason and returns false
// when the temporary folder cannot be used.
bool PrepareThrowawayRun(const std::string& contentDir, std::filesystem::path& dataDir, const char* command);
// Removes the throwaway data directory; returns `status` (so an early return can pass through it).
int RemoveThrowawayRun(const std::filesystem::path& dataDir, int status);
