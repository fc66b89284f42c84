/*
 * Checks how the tuner blends, aims, judges and places the computer's AI rows without playing a
 * single fight. Settings::play is replaced by a small formula that turns a row's numbers into a
 * share of wins, so a whole tuning run is quick and repeatable. Hand-made ladders and story curves
 * that meet the marks are broken one value at a time to see that the miss is named. The tuning
 * tests start from the same five-row table, and their results are judged by the formula that
 * played the fights.
 */
#include "game/sim/SimTuner.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using content::Ladder;
using content::SimTuner;

// The ranges and defend_rate are the same for each row, so rows built here differ only in id,
// difficulty, delay and melee rate. Fields not set here, counter_tate among them, keep the
// record's defaults.
ConfigAIRecord Row(int id, int difficulty, float delay, int melee) {
    ConfigAIRecord row;
    row.id = id;
    row.diffcult = difficulty;
    row.melee_range = 28.0f;
    row.defend_move_range = 60.0f;
    row.strong_atk_range = 95.0f;
    row.melee_rate = melee;
    row.defend_rate = 30;
    row.action_delay = delay;
    return row;
}

// A gentle-to-hard table: EASY, MEDIUM, HARD, two HELL rows, the last the boss.
ConfigAI Table() {
    // Ids run from 0 in step with positions, and later tests rely on that when they use one number
    // both as row id and as index into records.
    ConfigAI table;
    table.primaryKeyName = "id";
    table.records = {Row(0, 0, 0.65f, 35), Row(1, 1, 0.45f, 45), Row(2, 2, 0.3f, 55), Row(3, 3, 0.15f, 65),
                     Row(4, 3, 0.08f, 75)};
    return table;
}

// A model of a fight instead of fights: the reference wins more the slower the computer reacts
// and the less it attacks; nothing else matters. The fights asked for are won in that share.
double ModelWins(const ConfigAIRecord& row) {
    // Row 0 of the table gives 0.2 + 0.65 - 35 / 200 = 0.675. Row 4 gives 0.2 + 0.08 - 0.375 =
    // -0.095, which the clamp turns into 0.
    return std::clamp(0.2 + row.action_delay - row.melee_rate / 200.0, 0.0, 1.0);
}

// The series against the computer's row, the player winning the share the model gives.
content::SimReport ModelSeries(const content::SimOptions& options, double (*model)(const ConfigAIRecord&)) {
    // The options must carry an aiTable, since the row is looked up there and not in the game's
    // content. That is how the tuner's candidate rows reach the model.
    content::SimReport report;
    const ConfigAIRecord* npc = nullptr;
    for (const ConfigAIRecord& r : options.aiTable->records) {
        if (r.id == options.npcAiRow) npc = &r;
    }
    // An unknown row id returns the error with no fights, so a wrong id shows up as a failed
    // series and not as a lost one.
    if (!npc) {
        report.error = "no row " + std::to_string(options.npcAiRow);
        return report;
    }
    // A share of 0.675 over 200 fights is 135 wins, and those are the first 135 records. Rounding
    // to whole fights shifts the measured share by at most half a fight, 0.0025 at 200.
    const int wins = static_cast<int>(std::lround(model(*npc) * options.fights));
    for (int i = 0; i < options.fights; ++i) {
        content::SimFightRecord f;
        f.result.ok = true;
        f.result.playerWon = i < wins;
        report.fights.push_back(f);
    }
    report.ok = true;
    return report;
}

content::SimReport ModelPlay(const content::SimOptions& options) { return ModelSeries(options, ModelWins); }

TEST(SimTuner, BlendsRowsAndRoundsAsTheTableIsWritten) {
    const ConfigAIRecord weak = Row(0, 0, 0.1f, 5);
    const ConfigAIRecord strong = Row(0, 0, 0.2f, 10);
    EXPECT_EQ(SimTuner::Blend(weak, strong, 0.0).melee_rate, 5);
    EXPECT_EQ(SimTuner::Blend(weak, strong, 1.0).melee_rate, 10);
    EXPECT_EQ(SimTuner::Blend(weak, strong, 0.5).melee_rate, 8) << "7.5 rounds half up";
    // 0.1 + 0.33 * 0.1 is 0.133, which is written as 0.13.
    EXPECT_FLOAT_EQ(SimTuner::Blend(weak, strong, 0.33).action_delay, 0.13f) << "hundredths";
}

TEST(SimTuner, AimsEachDifficultysRowsInOrderAndTheBossAtTheTop) {
    const auto targets = SimTuner::RowTargets(Table());
    ASSERT_EQ(targets.size(), 5u);
    // The loop ends before the last row: the boss has a negative target, a marker and not a share
    // of wins, and is checked on its own below.
    for (size_t i = 1; i + 1 < targets.size(); ++i) {
        EXPECT_LT(targets[i].second, targets[i - 1].second) << "row " << targets[i].first << " is aimed harder";
    }
    EXPECT_GE(targets[0].second, 0.75);
    EXPECT_LE(targets[3].second, 0.10);
    EXPECT_EQ(targets[4].first, 4);
    EXPECT_LT(targets[4].second, 0.0) << "the boss row is as strong as it goes";
}

TEST(SimTuner, NamesEveryMissedTarget) {
    Ladder good;
    // Each row is its id, its difficulty and the reference's share of wins. The HELL figure of
    // 0.05 below is the mean of rows 3 and 4.
    good.rows = {{0, 0, 0.85}, {1, 1, 0.5}, {2, 2, 0.2}, {3, 3, 0.06}, {4, 3, 0.04}};
    good.byDifficulty = {0.85, 0.5, 0.2, 0.05};
    good.hasDifficulty = {true, true, true, true};
    good.easyRow = 0;
    good.hellRow = 3;
    good.easyLosesToHell = 0.9;
    EXPECT_TRUE(SimTuner::Misses(good).empty());

    // Each case copies the good ladder and changes one value. The difficulty means are not worked
    // out again from the rows, so making row 2 easier leaves HARD's mean at 0.2 and only the order
    // of the rows is broken.
    struct Case {
        const char* word;
        Ladder ladder;
    };
    std::vector<Case> cases;
    cases.push_back({"EASY: the reference wins", good});
    cases.back().ladder.byDifficulty[0] = 0.7;
    cases.push_back({"MEDIUM", good});
    cases.back().ladder.byDifficulty[1] = 0.65;
    cases.push_back({"HARD", good});
    cases.back().ladder.byDifficulty[2] = 0.35;
    cases.push_back({"HELL: the reference wins", good});
    cases.back().ladder.byDifficulty[3] = 0.12;
    cases.push_back({"row 2 ( 57.0%) is easier than row 1", good});
    cases.back().ladder.rows[2].referenceWins = 0.57;
    cases.push_back({"the boss row 4", good});
    cases.back().ladder.rows[4].referenceWins = 0.12;
    cases.push_back({"loses  70.0% to HELL row 3", good});
    cases.back().ladder.easyLosesToHell = 0.7;
    cases.push_back({"HARD has no row", good});
    cases.back().ladder.hasDifficulty[2] = false;
    for (const Case& c : cases) {
        const std::vector<std::string> misses = SimTuner::Misses(c.ladder);
        // One miss holding the words is enough; a change may cause further misses without failing
        // the case.
        const bool named = std::any_of(misses.begin(), misses.end(),
                                       [&c](const std::string& miss) { return miss.find(c.word) != std::string::npos; });
        EXPECT_TRUE(named) << c.word << " / " << (misses.empty() ? "nothing missed" : misses.front());
    }
}

// A story that climbs: each chapter's levels a little harder than the last, the boss a step
// above them, the last boss the hardest.
content::StoryCurve Climbing() {
    content::StoryCurve curve;
    curve.byChapter.assign(4, 0.0);
    // Four chapters of nine levels, the ninth being the boss. Chapter 1 falls from 0.80 to 0.73
    // with its boss at 0.55, and each later chapter lies 0.15 lower, so the last boss stands at
    // 0.10. The AI row goes up every four levels.
    for (int level = 0; level < 36; ++level) {
        const int chapter = level / 9;
        const bool boss = level % 9 == 8;
        const double wins = boss ? 0.55 - 0.15 * chapter : 0.80 - 0.15 * chapter - 0.01 * (level % 9);
        curve.levels.push_back({level, level % 37, level / 4, boss, wins});
    }
    // Adding a ninth of each level's share builds the chapter mean, about 0.741 for the first
    // chapter and 0.15 less for each one after it.
    for (const content::StoryLevelMeasure& m : curve.levels) curve.byChapter[static_cast<size_t>(m.level / 9)] += m.referenceWins / 9;
    return curve;
}

TEST(SimTuner, NamesEveryWallOfTheStory) {
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(SimTuner::StoryMisses(Climbing()).empty()) << SimTuner::StoryMisses(Climbing()).front();
    struct Case {
        const char* word;
        int level;       // the level changed (0-based)
        double wins;     // its reference wins
        int chapter;     // or below 0: the chapter mean changed
        double mean;
    };
    // The levels in the messages count from 1, the indexes from 0. Index 8 is level 9, and the
    // 73.5% is the mean of the two levels before it, 0.74 and 0.73. Level 2 has only one level
    // before it, so it is held against 80.0% alone. The last case lifts chapter 3 to 0.70, above
    // chapter 2's 0.591.
    const Case cases[] = {
        {"a wall: level 9 (row 2,   2.0%) after  73.5% on the levels before it", 8, 0.02, -1, 0.0},
        {"a wall: level 2 (row 0,  40.0%) after  80.0%", 1, 0.40, -1, 0.0},
        {"the boss of chapter 2", 17, 0.75, -1, 0.0},
        {"the last boss, level 36", 35, 0.40, -1, 0.0},
        {"chapter 3 ( 70.0%) is easier than chapter 2", -1, 0.0, 2, 0.70},
    };
    for (const Case& c : cases) {
        content::StoryCurve curve = Climbing();
        // A changed level leaves byChapter as it was, and a changed mean leaves the levels, so
        // each case tests one rule by itself.
        if (c.level >= 0) curve.levels[static_cast<size_t>(c.level)].referenceWins = c.wins;
        if (c.chapter >= 0) curve.byChapter[static_cast<size_t>(c.chapter)] = c.mean;
        const std::vector<std::string> misses = SimTuner::StoryMisses(curve);
        const bool named = std::any_of(misses.begin(), misses.end(),
                                       [&c](const std::string& miss) { return miss.find(c.word) != std::string::npos; });
        EXPECT_TRUE(named) << c.word << " / " << (misses.empty() ? "nothing missed" : misses.front());
    }
    EXPECT_NE(SimTuner::DescribeStory(Climbing()).find("level 36  chapter 4"), std::string::npos) << SimTuner::DescribeStory(Climbing());

    // A boss may stand further out than an ordinary level: 35 points below the two levels before
    // it is a step for a boss and a wall for an ordinary level.
    for (const bool boss : {true, false}) {
        content::StoryCurve curve = Climbing();
        content::StoryLevelMeasure& level = curve.levels[17];
        level.boss = boss;
        // Levels 16 and 17 stand at 0.59 and 0.58, so level 18 is set to 0.585 - 0.35 = 0.235 both
        // times and only the boss flag differs.
        level.referenceWins = (curve.levels[15].referenceWins + curve.levels[16].referenceWins) / 2 - 0.35;
        const std::vector<std::string> misses = SimTuner::StoryMisses(curve);
        const bool wall = std::any_of(misses.begin(), misses.end(), [](const std::string& m) { return m.find("a wall: level 18") != std::string::npos; });
        EXPECT_EQ(wall, !boss) << (boss ? "a boss's step" : "an ordinary level's drop");
    }
}

TEST(SimTuner, FindsTheStrongEndAndPlacesEachRowAtItsTarget) {
    SimTuner::Settings settings;
    settings.fights = 200;
    settings.play = ModelPlay;
    std::vector<std::string> said;
    const SimTuner::Result result = SimTuner::Tune(Table(), settings, [&said](const std::string& line) { said.push_back(line); });
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_LT(result.strong.action_delay, result.weak.action_delay) << "reacting sooner is stronger";
    EXPECT_GT(result.strong.melee_rate, result.weak.melee_rate) << "attacking more is stronger";

    const auto targets = SimTuner::RowTargets(Table());
    ASSERT_EQ(result.table.records.size(), targets.size());
    // Starts above any possible share, so the first row passes the order check.
    double last = 2.0;
    for (size_t i = 0; i < targets.size(); ++i) {
        const ConfigAIRecord& row = result.table.records[i];
        EXPECT_EQ(row.id, targets[i].first);
        EXPECT_EQ(row.diffcult, Table().records[i].diffcult) << "a row keeps its difficulty";
        const double wins = ModelWins(row);
        if (targets[i].second >= 0.0) {
            // The margin covers the rounding of the written row: a delay in hundredths moves the
            // model by up to 0.005 and a whole melee rate by up to 0.0025.
            EXPECT_NEAR(wins, targets[i].second, 0.03) << "row " << row.id;
        }
        EXPECT_LE(wins, last + 1e-9) << "row " << row.id << " is gentler than the row before it";
        last = wins;
    }
    // An exact comparison holds here because the clamp returns 0.0 itself for anything below it.
    EXPECT_DOUBLE_EQ(ModelWins(result.table.records.back()), 0.0) << "the boss is as strong as the model allows";

    // The table it writes reads back as the game reads its table.
    ConfigAI read;
    from_json(nlohmann::json::parse(SimTuner::TableJson(result.table)), read);
    ASSERT_EQ(read.records.size(), result.table.records.size());
    EXPECT_EQ(read.records[2].melee_rate, result.table.records[2].melee_rate);
    EXPECT_FLOAT_EQ(read.records[2].action_delay, result.table.records[2].action_delay);
    const std::string text = SimTuner::GeneratorText(result, Table());
    EXPECT_NE(text.find("RELENTLESS = {"), std::string::npos);
    EXPECT_NE(text.find("(4, \"HELL\", 1.00, {\"counter_tate\": 100})"), std::string::npos) << "the boss reads every habit\n" << text;
}

// A masher in the model: it wins less the better the computer reads its habits, and nothing
// else matters to it.
double ModelScriptWins(const ConfigAIRecord& row) { return std::clamp(0.95 - row.counter_tate / 100.0, 0.0, 1.0); }

content::SimReport ModelPlayWithScript(const content::SimOptions& options) {
    // The same play function serves both kinds of series: one with a script set is the masher's,
    // one without is the reference's.
    return options.script ? ModelSeries(options, ModelScriptWins) : ModelPlay(options);
}

TEST(SimTuner, AMasherIsMetByTheReadOfItsHabitsNotByAHarderRow) {
    SimTuner::Settings plain;
    plain.fights = 200;
    plain.play = ModelPlay;
    // The baseline: the same table and fights with no masher, against which the action delays are
    // compared below.
    const SimTuner::Result withoutScript = SimTuner::Tune(Table(), plain);
    ASSERT_TRUE(withoutScript.ok) << withoutScript.error;

    SimTuner::Settings settings = plain;
    settings.play = ModelPlayWithScript;
    // An empty list of steps will do, as the model looks only at whether a script is set and not
    // at what it holds.
    settings.script = std::make_shared<const std::vector<engine::InputScriptStep>>();
    const SimTuner::Result result = SimTuner::Tune(Table(), settings);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.weak.counter_tate, 0);
    EXPECT_EQ(result.strong.counter_tate, 0) << "the read is a row's own, not a place between the ends";
    // The masher's most by difficulty: any on EASY, about half on MEDIUM, a third on HARD, one in
    // twenty on HELL; the boss reads everything.
    struct Case {
        int key;
        double scriptMost;  // below 0: no mark
    };
    for (const Case c : {Case{0, -1.0}, Case{1, 0.50}, Case{2, 0.35}, Case{3, 0.05}}) {
        const ConfigAIRecord& row = result.table.records[static_cast<size_t>(c.key)];
        if (c.scriptMost < 0.0) {
            EXPECT_EQ(row.counter_tate, 0) << "row " << c.key << ": a beginner's mashing still wins on EASY";
        } else {
            EXPECT_LE(ModelScriptWins(row), c.scriptMost + 1e-9) << "row " << c.key;
            // The lower bound keeps the read from overshooting: for the 0.50 mark a counter_tate
            // from 45 to 50 passes, while 51 would read more than needed.
            EXPECT_GT(ModelScriptWins(row), c.scriptMost - 0.06) << "row " << c.key << ": the least read that meets the mark";
        }
        // The reference repeats nothing: its row is placed where it was without the masher.
        EXPECT_FLOAT_EQ(row.action_delay, withoutScript.table.records[static_cast<size_t>(c.key)].action_delay) << "row " << c.key;
    }
    EXPECT_EQ(result.table.records.back().counter_tate, 100);
    for (size_t i = 1; i < result.table.records.size(); ++i) {
        EXPECT_GE(result.table.records[i].counter_tate, result.table.records[i - 1].counter_tate) << "row " << i << " reads less";
    }
    const std::string text = SimTuner::GeneratorText(result, Table());
    const std::string hard = "(2, \"HARD\", ";
    // The search for the value starts at the HARD row's own entry, so an equal number in an
    // earlier row cannot satisfy it.
    const size_t at = text.find(hard);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find("{\"counter_tate\": " + std::to_string(result.table.records[2].counter_tate) + "})", at), std::string::npos)
        << text;
}

TEST(SimTuner, AFailedSeriesStopsTheTuning) {
    SimTuner::Settings settings;
    settings.fights = 10;
    // Fails from the first series on. The tuner must hand back the series' own error word for
    // word, so the caller learns which fight broke.
    settings.play = [](const content::SimOptions&) {
        content::SimReport report;
        report.error = "fight 1: the fight never started";
        return report;
    };
    const SimTuner::Result result = SimTuner::Tune(Table(), settings);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "fight 1: the fight never started");
}

}  // namespace
