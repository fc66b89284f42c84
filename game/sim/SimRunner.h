#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/sim/SimFight.h"
#include "game/sim/SimWorkers.h"

namespace content {

// A series of computer-against-computer fights: which fighters (empty: every playable one, in a
// round-robin of ordered pairs), the mode, the difficulty, the AI rows of both sides, how many
// fights and the first seed (fight i plays with seed + i).
struct SimOptions {
    std::vector<int> fighters;
    GameMode mode = GameMode::VERSUS;
    GameDifficult difficulty = GameDifficult::MEDIUM;
    int playerAiRow = 0;
    int npcAiRow = -1;  // below 0: the difficulty draws the computer's row each fight
    int fights = 1;
    std::uint64_t seed = 1;
    // Worker processes playing the fights side by side (1: all in this process). The report is
    // the same whatever the number: the same fights, records and order.
    int jobs = 1;
    // Keeps each fight's record of the player's controls (a recording); without it a long series
    // holds only the results.
    bool keepInput = false;
    // When set, this input script plays the player's side of every fight instead of the bot.
    std::shared_ptr<const std::vector<engine::InputScriptStep>> script;
    // When set, both sides read their rows from this table instead of the content's.
    std::shared_ptr<const ConfigAI> aiTable;
    // Spread the pairs: fight i plays pair i * k (k a step that meets every pair once), so a short
    // series meets the whole roster rather than the first fighters' pairs only.
    bool spread = false;
};

// One fight of the series as it was played.
struct SimFightRecord {
    SimFightSetup setup;
    SimFightResult result;
    int npcAiRow = -1;  // the row the computer's (first) fighter used
};

// Wins and fights of one fighter slot or one AI row, on either side.
struct SimTally {
    int key = 0;
    int fights = 0;
    int wins = 0;
    double winRate() const { return fights ? static_cast<double>(wins) / fights : 0.0; }
};

// The series: every fight and the summary.
struct SimReport {
    bool ok = false;
    std::string error;
    std::vector<SimFightRecord> fights;
    std::vector<SimTally> byFighter;  // sorted by slot
    std::vector<SimTally> byAiRow;    // sorted by row id
    double meanSeconds = 0.0;         // mean fight duration
    // What each process that played fights spent: this one alone, or each worker (the first
    // fight, played here before the workers start, is not in their figures).
    std::vector<SimWorkerTimes> workers;
};

// Runs the series headless: one world per process (this one and each worker), booted once and
// reset between fights (SimWorld), each fight playing as it would in a fresh world. The data
// directory and content root must be set up by the caller; nothing is drawn and no sound device
// is opened.
class SimRunner {
public:
    // Called after each fight with the number done and the total (a progress bar).
    using Progress = std::function<void(int done, int total)>;

    // The playable roster slots of the fighter table, read from the content root.
    static std::vector<int> PlayableFighters(std::string& error);
    // Plays the series. With more than one job the first fight is played here (it makes what
    // every fight shares: the sound bank, the parsed tables and skeleton) and the rest are dealt
    // out to forked worker processes, each taking the next fight when done with one, each in
    // its own data folder.
    static SimReport Run(const SimOptions& options, const Progress& progress = {});
    // Runs on the booted world before the fight is set up: hooks that stand in for a person's
    // devices (tests of recorded live play).
    using Prepare = std::function<void(engine::World& world)>;

    // Plays one fight in a fresh world from a fresh run's preferences. The record's set-up has
    // the opponent the fight started against, and the record the AI row that opponent had.
    static SimFightRecord PlayFresh(const SimFightSetup& setup, const Prepare& prepare = {});
};

}  // namespace content
