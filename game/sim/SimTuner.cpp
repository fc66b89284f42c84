#include "game/sim/SimTuner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/match/story/StoryLevels.h"

namespace content {
namespace {

// One tuning field of a row: a distance or delay (float) or a chance (int), and the bounds a
// widened range stays within.
struct Field {
    const char* name;
    float ConfigAIRecord::*real = nullptr;
    int ConfigAIRecord::*chance = nullptr;
    double floor = 0.0;
    double ceiling = 100.0;
    bool widen = true;  // may go a little past what the table spans
    bool gentleCap = false;  // the weak end stays at or below the table's first row
    // The row's read of an opponent's habits: not a place between the two ends but a value of the
    // row's own, tuned against a button masher.
    bool read = false;
};

// Distances stay within what the table spans: a reach past it whiffs, a shorter one never lands.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = {
        {"melee_range", &ConfigAIRecord::melee_range, nullptr, 0.0, 1000.0, false},
        {"defend_move_range", &ConfigAIRecord::defend_move_range, nullptr, 0.0, 1000.0, false},
        {"strong_atk_range", &ConfigAIRecord::strong_atk_range, nullptr, 0.0, 1000.0, false},
        {"defend_rate", nullptr, &ConfigAIRecord::defend_rate},
        {"counter_atk_rate", nullptr, &ConfigAIRecord::counter_atk_rate},
        {"counter_strong_atk_rate", nullptr, &ConfigAIRecord::counter_strong_atk_rate},
        {"counter_counter_rate", nullptr, &ConfigAIRecord::counter_counter_rate},
        {"counter_block_rate", nullptr, &ConfigAIRecord::counter_block_rate},
        {"block_counter_rate", nullptr, &ConfigAIRecord::block_counter_rate},
        {"melee_rate", nullptr, &ConfigAIRecord::melee_rate},
        {"atk_combo_rate", nullptr, &ConfigAIRecord::atk_combo_rate},
        {"atk_strong_rate", nullptr, &ConfigAIRecord::atk_strong_rate},
        {"counter_tate", nullptr, &ConfigAIRecord::counter_tate, 0.0, 100.0, false, false, true},
        {"stop_atk_rate", nullptr, &ConfigAIRecord::stop_atk_rate},
        {"dash_counter_rate", nullptr, &ConfigAIRecord::dash_counter_rate},
        {"dash_atk_combo_rate", nullptr, &ConfigAIRecord::dash_atk_combo_rate},
        {"dash_atk_strong_rate", nullptr, &ConfigAIRecord::dash_atk_strong_rate},
        {"dash_atk_counter_rate", nullptr, &ConfigAIRecord::dash_atk_counter_rate},
        {"normal_skill_rate", nullptr, &ConfigAIRecord::normal_skill_rate, 0.0, 100.0, true, true},
        {"super_skill_rate", nullptr, &ConfigAIRecord::super_skill_rate, 0.0, 100.0, true, true},
        {"charge_rate", nullptr, &ConfigAIRecord::charge_rate},
        {"transorm_rate", nullptr, &ConfigAIRecord::transorm_rate},
        // A reaction faster than a frame and a half is no person's; slower than a second is asleep.
        {"action_delay", &ConfigAIRecord::action_delay, nullptr, 0.05, 1.0},
    };
    return fields;
}

// Share of a range it is widened by on each side.
constexpr double kWiden = 0.5;
// Two ends of a field whose rates differ by less than this (the noise of a measurement) make no
// difference worth a direction: the field keeps the table's own, gentle rows to hard ones.
constexpr double kNoEffect = 0.04;
// The read of a habit (counter_tate) runs from none to always; the tuner looks for it to within
// this many points.
constexpr int kFullRead = 100;
constexpr int kReadStep = 4;
constexpr const char* kDifficultyNames[] = {"EASY", "MEDIUM", "HARD", "HELL"};

double Get(const ConfigAIRecord& row, const Field& f) {
    return f.real ? static_cast<double>(row.*(f.real)) : static_cast<double>(row.*(f.chance));
}

double Hundredths(double v) { return std::round(v * 100.0) / 100.0; }

void Set(ConfigAIRecord& row, const Field& f, double v) {
    v = std::clamp(v, f.floor, f.ceiling);
    if (f.real) {
        row.*(f.real) = static_cast<float>(Hundredths(v));
    } else {
        row.*(f.chance) = static_cast<int>(std::floor(v + 0.5));
    }
}

// The band of reference win rates a difficulty's rows are spread over, gentlest row first.
std::pair<double, double> Band(int difficulty) {
    switch (difficulty) {
        case 0: return {0.88, 0.80};
        case 1: return {0.56, 0.44};
        case 2: return {0.26, 0.18};
        default: return {0.07, 0.03};
    }
}

// The share of fights a button masher may still win against a row of that difficulty (below 0:
// any): EASY lets a beginner's mashing win, MEDIUM is about even for it too, HARD wins most
// fights against it, HELL nearly all.
double ScriptMark(int difficulty) {
    switch (difficulty) {
        case 1: return 0.50;
        case 2: return 0.35;
        case 3: return 0.05;
        default: return -1.0;
    }
}

const ConfigAIRecord* Row(const ConfigAI& table, int key) {
    for (const ConfigAIRecord& row : table.records) {
        if (row.id == key) return &row;
    }
    return nullptr;
}

std::shared_ptr<ConfigAI> WithRow(const ConfigAI& table, const ConfigAIRecord& row) {
    std::shared_ptr<ConfigAI> out = SimTuner::WithReference(table);
    for (ConfigAIRecord& r : out->records) {
        if (r.id == row.id) r = row;
    }
    return out;
}

std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%5.1f%%", 100.0 * share);
    return text;
}

}  // namespace

ConfigAIRecord SimTuner::ReferenceRow() {
    // A player who blocks and counters now and then, attacks about half the time it may and
    // takes a third of a second to act.
    ConfigAIRecord row;
    row.id = kReferenceKey;
    row.diffcult = 1;
    row.melee_range = 29.0f;
    row.defend_move_range = 60.0f;
    row.strong_atk_range = 95.0f;
    row.defend_rate = 39;
    row.counter_atk_rate = 31;
    row.counter_strong_atk_rate = 28;
    row.counter_counter_rate = 28;
    row.counter_block_rate = 25;
    row.block_counter_rate = 34;
    row.melee_rate = 55;
    row.atk_combo_rate = 65;
    row.atk_strong_rate = 20;
    row.counter_tate = 0;
    row.stop_atk_rate = 35;
    row.dash_counter_rate = 24;
    row.dash_atk_combo_rate = 30;
    row.dash_atk_strong_rate = 28;
    row.dash_atk_counter_rate = 28;
    row.normal_skill_rate = 28;
    row.super_skill_rate = 14;
    row.charge_rate = 48;
    row.transorm_rate = 40;
    row.action_delay = 0.37f;
    return row;
}

std::shared_ptr<ConfigAI> SimTuner::WithReference(const ConfigAI& table) {
    auto out = std::make_shared<ConfigAI>(table);
    out->records.erase(std::remove_if(out->records.begin(), out->records.end(),
                                      [](const ConfigAIRecord& r) { return r.id == kReferenceKey; }),
                       out->records.end());
    out->records.push_back(ReferenceRow());
    std::sort(out->records.begin(), out->records.end(),
              [](const ConfigAIRecord& a, const ConfigAIRecord& b) { return a.id < b.id; });
    return out;
}

namespace {

double PlayerWins(const SimOptions& options, const SimTuner::Settings& settings, std::string& error) {
    const SimReport report = settings.play(options);
    if (!report.ok) {
        error = report.error;
        return 0.0;
    }
    int wins = 0;
    for (const SimFightRecord& f : report.fights) wins += f.result.playerWon ? 1 : 0;
    return report.fights.empty() ? 0.0 : static_cast<double>(wins) / static_cast<double>(report.fights.size());
}

}  // namespace

namespace {

// A measuring series over the whole roster: `player` (a row, or the script when set) against `npc`.
SimOptions Series(const SimTuner::Settings& settings, int player, int npc, std::shared_ptr<const ConfigAI> table) {
    SimOptions options;
    options.spread = true;
    options.fights = settings.fights;
    options.seed = settings.seed;
    options.playerAiRow = player;
    options.npcAiRow = npc;
    options.aiTable = std::move(table);
    return options;
}

}  // namespace

double SimTuner::ScriptWins(const ConfigAI& table, int row, const Settings& settings, std::string& error) {
    SimOptions options = Series(settings, 0, row, std::make_shared<ConfigAI>(table));
    options.script = settings.script;
    return PlayerWins(options, settings, error);
}

double SimTuner::ReferenceWins(const ConfigAI& table, int row, const Settings& settings, std::string& error) {
    return PlayerWins(Series(settings, kReferenceKey, row, WithReference(table)), settings, error);
}

Ladder SimTuner::Measure(const ConfigAI& table, const Settings& settings, std::string& error) {
    Ladder ladder;
    std::array<int, 4> counts{};
    for (const ConfigAIRecord& row : table.records) {
        if (row.id == kReferenceKey) continue;
        const double wins = ReferenceWins(table, row.id, settings, error);
        if (!error.empty()) return ladder;
        const double scriptWins = settings.script ? ScriptWins(table, row.id, settings, error) : -1.0;
        if (!error.empty()) return ladder;
        ladder.rows.push_back({row.id, row.diffcult, wins, scriptWins});
        const size_t d = static_cast<size_t>(std::clamp(row.diffcult, 0, 3));
        ladder.byDifficulty[d] += wins;
        ++counts[d];
        ladder.hasDifficulty[d] = true;
        if (row.diffcult == 0 && (ladder.easyRow < 0 || row.id > ladder.easyRow)) ladder.easyRow = row.id;
        if (row.diffcult == 3 && (ladder.hellRow < 0 || row.id < ladder.hellRow)) ladder.hellRow = row.id;
    }
    for (size_t d = 0; d < 4; ++d) {
        if (counts[d] > 0) ladder.byDifficulty[d] /= counts[d];
    }
    if (ladder.easyRow >= 0 && ladder.hellRow >= 0) {
        const double easyWins =
            PlayerWins(Series(settings, ladder.easyRow, ladder.hellRow, std::make_shared<ConfigAI>(table)), settings, error);
        if (!error.empty()) return ladder;
        ladder.easyLosesToHell = 1.0 - easyWins;
    }
    return ladder;
}

std::vector<std::string> SimTuner::Misses(const Ladder& ladder, const LadderTargets& t) {
    std::vector<std::string> misses;
    const auto& d = ladder.byDifficulty;
    for (int k = 0; k < 4; ++k) {
        if (!ladder.hasDifficulty[static_cast<size_t>(k)]) misses.push_back(std::string(kDifficultyNames[k]) + " has no row");
    }
    if (ladder.hasDifficulty[0] && d[0] < t.easyMin) misses.push_back("EASY: the reference wins " + Percent(d[0]) + ", below " + Percent(t.easyMin));
    if (ladder.hasDifficulty[1] && (d[1] < t.mediumLow || d[1] > t.mediumHigh)) {
        misses.push_back("MEDIUM: the reference wins " + Percent(d[1]) + ", outside " + Percent(t.mediumLow) + " .. " + Percent(t.mediumHigh));
    }
    if (ladder.hasDifficulty[2] && d[2] > t.hardMax) misses.push_back("HARD: the reference wins " + Percent(d[2]) + ", above " + Percent(t.hardMax));
    if (ladder.hasDifficulty[3] && d[3] > t.hellMax) misses.push_back("HELL: the reference wins " + Percent(d[3]) + ", above " + Percent(t.hellMax));
    // Rows of one difficulty grow harder with their key, and across difficulties too.
    for (size_t i = 1; i < ladder.rows.size(); ++i) {
        const LadderRow& a = ladder.rows[i - 1];
        const LadderRow& b = ladder.rows[i];
        if (b.difficulty >= a.difficulty && b.referenceWins > a.referenceWins + t.orderSlack) {
            misses.push_back("row " + std::to_string(b.id) + " (" + Percent(b.referenceWins) + ") is easier than row " +
                             std::to_string(a.id) + " (" + Percent(a.referenceWins) + ")");
        }
    }
    if (!ladder.rows.empty()) {
        const LadderRow& boss = ladder.rows.back();
        for (const LadderRow& row : ladder.rows) {
            if (row.id != boss.id && boss.referenceWins > row.referenceWins + t.orderSlack) {
                misses.push_back("the boss row " + std::to_string(boss.id) + " (" + Percent(boss.referenceWins) +
                                 ") is easier than row " + std::to_string(row.id) + " (" + Percent(row.referenceWins) + ")");
            }
        }
    }
    if (ladder.easyRow >= 0 && ladder.hellRow >= 0 && ladder.easyLosesToHell < t.easyLosesToHellMin) {
        misses.push_back("EASY row " + std::to_string(ladder.easyRow) + " loses " + Percent(ladder.easyLosesToHell) +
                         " to HELL row " + std::to_string(ladder.hellRow) + ", below " + Percent(t.easyLosesToHellMin));
    }
    return misses;
}

std::string SimTuner::Describe(const Ladder& ladder) {
    std::ostringstream out;
    out << "reference bot's wins by AI row:\n";
    for (const LadderRow& row : ladder.rows) {
        out << "  row " << (row.id < 10 ? " " : "") << row.id << " " << kDifficultyNames[std::clamp(row.difficulty, 0, 3)]
            << std::string(7 - std::string(kDifficultyNames[std::clamp(row.difficulty, 0, 3)]).size(), ' ')
            << Percent(row.referenceWins);
        if (row.scriptWins >= 0.0) out << "   script " << Percent(row.scriptWins);
        out << "\n";
    }
    out << "reference bot's wins by difficulty:";
    for (size_t d = 0; d < 4; ++d) {
        if (ladder.hasDifficulty[d]) out << " " << kDifficultyNames[d] << " " << Percent(ladder.byDifficulty[d]);
    }
    out << "\n";
    if (ladder.easyRow >= 0 && ladder.hellRow >= 0) {
        out << "EASY row " << ladder.easyRow << " loses to HELL row " << ladder.hellRow << ": "
            << Percent(ladder.easyLosesToHell) << "\n";
    }
    return out.str();
}

StoryCurve SimTuner::MeasureStory(const ConfigAI& table, const std::vector<int>& players, const Settings& settings,
                                   std::string& error) {
    StoryCurve curve;
    if (players.empty()) {
        error = "no fighter to play the story with";
        return curve;
    }
    const std::shared_ptr<const ConfigAI> withReference = WithReference(table);
    const int perPlayer = std::max(1, settings.fights / static_cast<int>(players.size()));
    curve.byChapter.assign(StoryLevels::kChapterCount, 0.0);
    for (int level = 0; level < StoryLevels::kLevelCount; ++level) {
        StoryLevelMeasure measure;
        measure.level = level;
        measure.opponent = StoryLevels::kOpponentSlots[static_cast<size_t>(level)];
        measure.row = StoryLevels::kAiLevels[static_cast<size_t>(level)];
        measure.boss = StoryLevels::IsBoss(level);
        int fights = 0;
        int wins = 0;
        for (const int player : players) {
            // The two fighters' pairs take turns: every other fight has the player on its side.
            SimOptions options = Series(settings, kReferenceKey, measure.row, withReference);
            options.spread = false;
            options.fighters = player == measure.opponent ? std::vector<int>{player} : std::vector<int>{player, measure.opponent};
            options.fights = player == measure.opponent ? perPlayer : 2 * perPlayer;
            const SimReport report = settings.play(options);
            if (!report.ok) {
                error = report.error;
                return curve;
            }
            for (const SimFightRecord& f : report.fights) {
                if (f.setup.match.player != player || f.setup.match.npc != measure.opponent) continue;
                ++fights;
                wins += f.result.playerWon ? 1 : 0;
            }
        }
        measure.referenceWins = fights ? static_cast<double>(wins) / fights : 0.0;
        curve.byChapter[static_cast<size_t>(StoryLevels::Chapter(level))] += measure.referenceWins / StoryLevels::kLevelsPerChapter;
        curve.levels.push_back(measure);
    }
    return curve;
}

std::vector<std::string> SimTuner::StoryMisses(const StoryCurve& curve, const StoryTargets& t) {
    std::vector<std::string> misses;
    auto name = [](const StoryLevelMeasure& m) {
        return "level " + std::to_string(m.level + 1) + " (row " + std::to_string(m.row) + ", " + Percent(m.referenceWins) + ")";
    };
    // A level is set against what the player has just been through: the two levels before it.
    for (size_t i = 1; i < curve.levels.size(); ++i) {
        const StoryLevelMeasure& now = curve.levels[i];
        const size_t from = i >= 2 ? i - 2 : 0;
        double before = 0.0;
        for (size_t k = from; k < i; ++k) before += curve.levels[k].referenceWins / static_cast<double>(i - from);
        if (now.referenceWins < before - (now.boss ? t.bossWallDrop : t.wallDrop)) {
            misses.push_back("a wall: " + name(now) + " after " + Percent(before) + " on the levels before it");
        }
    }
    for (size_t c = 1; c < curve.byChapter.size(); ++c) {
        if (curve.byChapter[c] > curve.byChapter[c - 1] + t.orderSlack) {
            misses.push_back("chapter " + std::to_string(c + 1) + " (" + Percent(curve.byChapter[c]) + ") is easier than chapter " +
                             std::to_string(c) + " (" + Percent(curve.byChapter[c - 1]) + ")");
        }
    }
    for (size_t c = 0; c < curve.byChapter.size(); ++c) {
        double sum = 0.0;
        int count = 0;
        const StoryLevelMeasure* boss = nullptr;
        for (const StoryLevelMeasure& m : curve.levels) {
            if (static_cast<size_t>(StoryLevels::Chapter(m.level)) != c) continue;
            if (m.boss) {
                boss = &m;
            } else {
                sum += m.referenceWins;
                ++count;
            }
        }
        if (boss && count > 0 && boss->referenceWins > sum / count + t.orderSlack) {
            misses.push_back("the boss of chapter " + std::to_string(c + 1) + ", " + name(*boss) + ", is easier than its chapter (" +
                             Percent(sum / count) + ")");
        }
    }
    if (!curve.levels.empty()) {
        const StoryLevelMeasure& last = curve.levels.back();
        for (const StoryLevelMeasure& m : curve.levels) {
            if (m.level != last.level && last.referenceWins > m.referenceWins + t.orderSlack) {
                misses.push_back("the last boss, " + name(last) + ", is easier than " + name(m));
            }
        }
    }
    return misses;
}

std::string SimTuner::DescribeStory(const StoryCurve& curve) {
    std::ostringstream out;
    out << "reference bot's wins by story level:\n";
    for (const StoryLevelMeasure& m : curve.levels) {
        char line[96];
        std::snprintf(line, sizeof line, "  level %2d  chapter %d  opponent %2d  row %d  %s%s\n", m.level + 1,
                      StoryLevels::Chapter(m.level) + 1, m.opponent, m.row, Percent(m.referenceWins).c_str(),
                      m.boss ? "  boss" : "");
        out << line;
    }
    out << "reference bot's wins by chapter:";
    for (size_t c = 0; c < curve.byChapter.size(); ++c) out << " " << (c + 1) << ": " << Percent(curve.byChapter[c]);
    out << "\n";
    return out.str();
}

ConfigAIRecord SimTuner::Blend(const ConfigAIRecord& weak, const ConfigAIRecord& strong, double position) {
    ConfigAIRecord row = weak;
    for (const Field& f : Fields()) {
        if (f.read) continue;
        const double a = Get(weak, f);
        const double b = Get(strong, f);
        Set(row, f, a + (b - a) * position);
    }
    return row;
}

std::vector<std::pair<int, double>> SimTuner::RowTargets(const ConfigAI& table) {
    std::vector<std::pair<int, double>> targets;
    int bossKey = -1;
    for (const ConfigAIRecord& row : table.records) {
        if (row.id != kReferenceKey) bossKey = std::max(bossKey, row.id);
    }
    for (int d = 0; d < 4; ++d) {
        std::vector<int> keys;
        for (const ConfigAIRecord& row : table.records) {
            if (row.diffcult == d && row.id != kReferenceKey && row.id != bossKey) keys.push_back(row.id);
        }
        std::sort(keys.begin(), keys.end());
        const auto [first, last] = Band(d);
        for (size_t i = 0; i < keys.size(); ++i) {
            const double along = keys.size() > 1 ? static_cast<double>(i) / static_cast<double>(keys.size() - 1) : 0.5;
            targets.emplace_back(keys[i], first + (last - first) * along);
        }
    }
    if (bossKey >= 0) targets.emplace_back(bossKey, -1.0);
    std::sort(targets.begin(), targets.end());
    return targets;
}

SimTuner::Result SimTuner::Tune(const ConfigAI& base, const Settings& settings, const Say& say) {
    Result result;
    auto tell = [&say](const std::string& line) {
        if (say) say(line);
    };
    std::vector<const ConfigAIRecord*> rows;
    for (const ConfigAIRecord& row : base.records) {
        if (row.id != kReferenceKey) rows.push_back(&row);
    }
    if (rows.empty()) {
        result.error = "the AI table has no row to tune";
        return result;
    }
    // The range of every field: what the table spans, widened a little.
    ConfigAIRecord low = *rows.front();
    ConfigAIRecord high = *rows.front();
    for (const Field& f : Fields()) {
        double lo = Get(*rows.front(), f);
        double hi = lo;
        for (const ConfigAIRecord* row : rows) {
            lo = std::min(lo, Get(*row, f));
            hi = std::max(hi, Get(*row, f));
        }
        if (f.widen) {
            const double span = hi - lo;
            lo -= span * kWiden;
            hi += span * kWiden;
        }
        Set(low, f, lo);
        Set(high, f, hi);
    }
    const ConfigAIRecord middle = Blend(low, high, 0.5);
    // Which end of each field is the strong one, tried on a middling row (the same fights for
    // both ends, so only the field differs).
    result.weak = middle;
    result.strong = middle;
    const int probeKey = rows.front()->id;
    for (const Field& f : Fields()) {
        if (f.read) {
            // The anchors read nothing; each row is given its own read.
            Set(result.weak, f, 0.0);
            Set(result.strong, f, 0.0);
            continue;
        }
        if (Get(low, f) == Get(high, f)) continue;
        ConfigAIRecord atLow = middle;
        ConfigAIRecord atHigh = middle;
        atLow.id = atHigh.id = probeKey;
        atLow.diffcult = atHigh.diffcult = rows.front()->diffcult;
        Set(atLow, f, Get(low, f));
        Set(atHigh, f, Get(high, f));
        double winsLow = ReferenceWins(*WithRow(base, atLow), probeKey, settings, result.error);
        double winsHigh = ReferenceWins(*WithRow(base, atHigh), probeKey, settings, result.error);
        if (!result.error.empty()) return result;
        std::string measured = "reference " + Percent(winsLow) + " .. " + Percent(winsHigh);
        if (settings.script) {
            const double scriptLow = ScriptWins(*WithRow(base, atLow), probeKey, settings, result.error);
            const double scriptHigh = ScriptWins(*WithRow(base, atHigh), probeKey, settings, result.error);
            if (!result.error.empty()) return result;
            measured += ", script " + Percent(scriptLow) + " .. " + Percent(scriptHigh);
            winsLow += scriptLow;
            winsHigh += scriptHigh;
        }
        // Without a clear effect the field runs the way the table has it, first row to last.
        const bool tableRises = Get(*rows.back(), f) >= Get(*rows.front(), f);
        std::string verdict;
        bool highIsStrong = tableRises;
        if (winsHigh + kNoEffect < winsLow) {
            highIsStrong = true;
            verdict = "more is stronger";
        } else if (winsLow + kNoEffect < winsHigh) {
            highIsStrong = false;
            verdict = "less is stronger";
        } else {
            verdict = std::string("no clear difference: ") + (tableRises ? "rises" : "falls") + " as the table has it";
        }
        Set(result.weak, f, Get(highIsStrong ? low : high, f));
        Set(result.strong, f, Get(highIsStrong ? high : low, f));
        // A beginner meets the gentle rows, and a blast or a beam is what a beginner cannot yet
        // answer: the weak end never fires them more often than the table's gentlest row.
        if (f.gentleCap) Set(result.weak, f, std::min(Get(result.weak, f), Get(*rows.front(), f)));
        // A chance that clearly makes the computer stronger goes all the way at the strong end:
        // the hardest rows always guard, or never waste the move, when that is what wins.
        if (f.chance && verdict[0] != 'n') Set(result.strong, f, highIsStrong ? f.ceiling : f.floor);
        char ends[64];
        std::snprintf(ends, sizeof ends, " from %g to %g: ", Get(low, f), Get(high, f));
        tell(std::string(f.name) + ends + measured + ": " + verdict);
    }
    // Each row between the two ends, by bisection toward its target; later keys never gentler.
    result.table = base;
    result.table.records.erase(std::remove_if(result.table.records.begin(), result.table.records.end(),
                                              [](const ConfigAIRecord& r) { return r.id == kReferenceKey; }),
                               result.table.records.end());
    double floorPosition = 0.0;
    int floorRead = 0;
    for (const auto& [key, target] : RowTargets(base)) {
        const ConfigAIRecord* original = Row(base, key);
        // The row at a place between the two ends, with its read of a habit.
        auto at = [&, rowKey = key](double s, int read) {
            ConfigAIRecord candidate = Blend(result.weak, result.strong, s);
            candidate.id = rowKey;
            candidate.diffcult = original->diffcult;
            candidate.counter_tate = read;
            return candidate;
        };
        double position = 1.0;
        int read = kFullRead;
        if (target >= 0.0) {
            read = floorRead;
            // The place where the reference wins about its target, the read held.
            auto place = [&, rowKey = key, aim = target](int withRead) {
                double lo = floorPosition;
                double hi = 1.0;
                double bestGap = 2.0;
                double best = 1.0;
                for (int step = 0; step < settings.steps && result.error.empty(); ++step) {
                    const double s = 0.5 * (lo + hi);
                    const double wins = ReferenceWins(*WithRow(result.table, at(s, withRead)), rowKey, settings, result.error);
                    if (std::abs(wins - aim) < bestGap) {
                        bestGap = std::abs(wins - aim);
                        best = s;
                    }
                    (wins > aim ? lo : hi) = s;
                }
                return Hundredths(std::max(best, floorPosition));
            };
            position = place(read);
            if (!result.error.empty()) return result;
            // A row that a button masher still beats too often reads its habits better: the
            // least read, never below the gentler rows', that brings the masher's share down to
            // its difficulty's mark. The read hardly touches the reference, who repeats nothing,
            // so the row is placed again for it once; where even the full read is not enough the
            // row moves on toward the strong end.
            const double scriptMark = ScriptMark(original->diffcult);
            if (settings.script && scriptMark >= 0.0) {
                auto scriptWinsAt = [&, rowKey = key](double s, int withRead) {
                    return ScriptWins(*WithRow(result.table, at(s, withRead)), rowKey, settings, result.error);
                };
                for (int round = 0; round < 2 && result.error.empty(); ++round) {
                    if (scriptWinsAt(position, read) <= scriptMark) break;
                    if (scriptWinsAt(position, kFullRead) > scriptMark) {
                        read = kFullRead;
                        double lo = position;
                        double hi = 1.0;
                        for (int step = 0; step < settings.steps && result.error.empty(); ++step) {
                            const double s = 0.5 * (lo + hi);
                            (scriptWinsAt(s, read) > scriptMark ? lo : hi) = s;
                        }
                        position = Hundredths(hi);
                        break;
                    }
                    int lo = read;
                    int hi = kFullRead;
                    while (hi - lo > kReadStep && result.error.empty()) {
                        const int mid = (lo + hi) / 2;
                        (scriptWinsAt(position, mid) > scriptMark ? lo : hi) = mid;
                    }
                    read = hi;
                    if (round == 0) position = place(read);
                }
                if (!result.error.empty()) return result;
            }
        }
        const ConfigAIRecord row = at(position, read);
        floorPosition = position;
        floorRead = read;
        for (ConfigAIRecord& r : result.table.records) {
            if (r.id == key) r = row;
        }
        result.positions.emplace_back(key, position);
        result.reads.emplace_back(key, read);
        char line[128];
        std::snprintf(line, sizeof line, "row %d: position %.2f, read %d (aimed at %s)", key, position, read,
                      target >= 0.0 ? Percent(target).c_str() : "the strongest");
        tell(line);
    }
    result.ok = true;
    return result;
}

namespace {

nlohmann::ordered_json RowJson(const ConfigAIRecord& row) {
    nlohmann::ordered_json out;
    out["id"] = row.id;
    out["diffcult"] = row.diffcult;
    for (const Field& f : Fields()) {
        if (f.real) {
            out[f.name] = Hundredths(static_cast<double>(row.*(f.real)));
        } else {
            out[f.name] = row.*(f.chance);
        }
    }
    return out;
}

}  // namespace

std::string SimTuner::TableJson(const ConfigAI& table) {
    std::string text = "{\n  \"primaryKeyName\": \"id\",\n  \"records\": [\n";
    for (size_t i = 0; i < table.records.size(); ++i) {
        // One row per line, spaced as the table generator writes it.
        std::string row = RowJson(table.records[i]).dump();
        std::string spaced;
        bool inString = false;
        for (const char c : row) {
            spaced.push_back(c);
            if (c == '"') inString = !inString;
            if (!inString && (c == ':' || c == ',')) spaced.push_back(' ');
        }
        text += "    " + spaced + (i + 1 < table.records.size() ? ",\n" : "\n");
    }
    return text + "  ]\n}\n";
}

std::string SimTuner::GeneratorText(const Result& result, const ConfigAI& base) {
    auto anchor = [](const char* name, const ConfigAIRecord& row) {
        std::ostringstream out;
        out << name << " = {\n";
        for (const Field& f : Fields()) {
            out << "    \"" << f.name << "\": ";
            if (f.real) {
                char v[32];
                std::snprintf(v, sizeof v, "%.2f", static_cast<double>(row.*(f.real)));
                out << v;
            } else {
                out << row.*(f.chance);
            }
            out << ",\n";
        }
        out << "}\n";
        return out.str();
    };
    std::ostringstream out;
    out << anchor("GENTLE", result.weak) << "\n" << anchor("RELENTLESS", result.strong) << "\nLEVELS = [\n";
    for (size_t i = 0; i < result.positions.size(); ++i) {
        const auto& [key, position] = result.positions[i];
        const ConfigAIRecord* row = Row(base, key);
        const int read = i < result.reads.size() ? result.reads[i].second : 0;
        char line[128];
        std::snprintf(line, sizeof line, "    (%d, \"%s\", %.2f, {%s}),\n", key,
                      kDifficultyNames[std::clamp(row ? row->diffcult : 0, 0, 3)], position,
                      read > 0 ? ("\"counter_tate\": " + std::to_string(read)).c_str() : "");
        out << line;
    }
    out << "]\n";
    return out.str();
}

}  // namespace content
