#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/data/ConfigAI.h"
#include "game/sim/SimRunner.h"

namespace content {

// What the difficulties should feel like, as win rates of the reference bot (a steady middling
// player) against the computer, and the gap between the gentlest and the hardest rows.
struct LadderTargets {
    double easyMin = 0.75;
    double mediumLow = 0.40;
    double mediumHigh = 0.60;
    double hardMax = 0.30;
    double hellMax = 0.10;
    // The strongest EASY row playing against the weakest HELL row loses at least this share.
    double easyLosesToHellMin = 0.80;
    // Rows of one difficulty, and the boss row above every other, are in order within this
    // much (the measurement's own noise).
    double orderSlack = 0.05;
};

// One row of the AI table as measured: the reference bot's win rate against it.
struct LadderRow {
    int id = 0;
    int difficulty = 0;
    double referenceWins = 0.0;
    double scriptWins = -1.0;  // the input script's win rate against the row; below 0 unmeasured
};

// The ladder of a table: every row, each difficulty's rate (the difficulty draws its rows at
// random, so the mean of its rows), and the EASY-against-HELL share.
struct Ladder {
    std::vector<LadderRow> rows;  // by key
    std::array<double, 4> byDifficulty{};
    std::array<bool, 4> hasDifficulty{};
    double easyLosesToHell = 0.0;
    int easyRow = -1;  // the strongest EASY row and the weakest HELL row of that measure
    int hellRow = -1;
};

// One level of the story as measured: the opponent it sets, the AI row it uses and the reference
// bot's win rate there.
struct StoryLevelMeasure {
    int level = 0;
    int opponent = 0;  // roster slot
    int row = 0;
    bool boss = false;
    double referenceWins = 0.0;
};

// The story's difficulty curve: every level, and each chapter's mean.
struct StoryCurve {
    std::vector<StoryLevelMeasure> levels;
    std::vector<double> byChapter;
};

// What the story's curve should look like: no level much harder than the one before it (a wall),
// chapters that grow harder, every chapter's boss above its chapter and the last boss the
// hardest of all.
struct StoryTargets {
    // The most the reference's wins may fall from the two levels before a level (their mean) to it.
    double wallDrop = 0.30;
    // A chapter's boss is meant to stand out from the levels that lead to it: it may fall further.
    double bossWallDrop = 0.40;
    double orderSlack = 0.05;  // the measurement's own noise
};

// Tunes the AI table toward the ladder. Each field of a row runs between a weak and a strong
// value: first each field is tried at both ends of its range (the range the table spans,
// widened a little) on a middling row, which tells which end makes the computer stronger (more
// teleports or transformations may well make it weaker). Then each row is placed between the
// weak end of every field and the strong end by bisection until the reference bot wins about its
// target share against it: EASY rows well above three in four, MEDIUM about even, HARD under
// three in ten, HELL under one in ten, rows in key order from gentle to hard (the story's later
// chapters use the later keys), and the highest key, the last boss's, the hardest of all.
// Weighed against an input script too (a button masher), a MEDIUM, HARD or HELL row the script
// still beats too often is given a read of the opponent's habits (counter_tate: the chance to
// answer a repeated move), the least that has the computer win about half the fights against it
// on MEDIUM, most on HARD and nearly all on HELL; the reference, who repeats nothing, hardly
// notices. Only where the full read is not enough does the row move on toward the strong end.
class SimTuner {
public:
    // The key of the reference bot's row in a candidate table.
    static constexpr int kReferenceKey = 100;
    // The reference bot: a middling player, fixed so that ladders of different tables compare.
    static ConfigAIRecord ReferenceRow();

    // Plays a series (the caller's runner, in parallel or not).
    using Play = std::function<SimReport(const SimOptions&)>;
    // What the tuner says as it goes (a line at a time).
    using Say = std::function<void(const std::string&)>;
    struct Settings {
        int fights = 200;  // per measurement of one row
        std::uint64_t seed = 1;
        int steps = 7;     // bisection steps per row
        Play play;
        // A second player the table is weighed against (a button masher): when set, its win rate
        // is measured too, and a field's strong end is the one stronger against both players.
        std::shared_ptr<const std::vector<engine::InputScriptStep>> script;
    };

    // The table with the reference row added (its key must be free).
    static std::shared_ptr<ConfigAI> WithReference(const ConfigAI& table);
    // The reference bot's win rate against one row of the table, over the roster (empty: error).
    static double ReferenceWins(const ConfigAI& table, int row, const Settings& settings, std::string& error);
    // The script's win rate against one row of the table, over the roster.
    static double ScriptWins(const ConfigAI& table, int row, const Settings& settings, std::string& error);
    // Measures the table's ladder.
    static Ladder Measure(const ConfigAI& table, const Settings& settings, std::string& error);
    // Every target the ladder misses, in words; empty when all are met.
    static std::vector<std::string> Misses(const Ladder& ladder, const LadderTargets& targets = {});
    // The ladder as a table of text.
    static std::string Describe(const Ladder& ladder);

    // The story's curve with this table: the reference bot plays each of `players` (roster slots,
    // the fighters a new profile owns) against each level's opponent on the level's row, about
    // settings.fights fights a level.
    static StoryCurve MeasureStory(const ConfigAI& table, const std::vector<int>& players, const Settings& settings,
                                   std::string& error);
    // Every target the story's curve misses, in words; empty when all are met.
    static std::vector<std::string> StoryMisses(const StoryCurve& curve, const StoryTargets& targets = {});
    // The curve as a table of text.
    static std::string DescribeStory(const StoryCurve& curve);

    // The rows' fields between two rows: 0 the first, 1 the second, rounded as the table is
    // written (distances and delays to hundredths, chances to whole percent).
    static ConfigAIRecord Blend(const ConfigAIRecord& weak, const ConfigAIRecord& strong, double position);
    // The win rate the tuner aims the reference bot at against each row, by key; below 0 for the
    // boss row (as strong as it goes).
    static std::vector<std::pair<int, double>> RowTargets(const ConfigAI& table);

    struct Result {
        bool ok = false;
        std::string error;
        ConfigAI table;            // the tuned table
        ConfigAIRecord weak;       // the weak end of every field
        ConfigAIRecord strong;     // the strong end of every field
        std::vector<std::pair<int, double>> positions;  // each row's place between them, by key
        std::vector<std::pair<int, int>> reads;         // each row's read of a habit, by key
    };
    static Result Tune(const ConfigAI& base, const Settings& settings, const Say& say = {});

    // The table as the game's JSON table file.
    static std::string TableJson(const ConfigAI& table);
    // The weak and strong ends and the positions as the table generator's description reads them.
    static std::string GeneratorText(const Result& result, const ConfigAI& base);
};

}  // namespace content
