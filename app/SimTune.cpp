/*
 * Runs the three measurements of the AI table: checking its difficulty ladder, checking the
 * story's curve, and tuning the table. Each loads the table from the content, hands the tuner a
 * way to play a series of fights, and turns the targets missed into the exit status. That status
 * is 0 when none is missed, 3 when some are and 1 when the work could not be done. Tuning measures
 * before and after with the same settings and writes its files only when both measurements and the
 * tuning between them succeeded.
 */
#include "app/SimTune.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/data/ConfigAI.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigFighter.h"
#include "game/sim/SimTuner.h"

namespace {

// The play function keeps a reference to `measured`, so the caller's counter must live as long as
// the settings are used. Each call counts as one measurement, whatever number of fights it plays.
content::SimTuner::Settings SettingsFor(const content::SimOptions& options, bool terminal, int& measured) {
    content::SimTuner::Settings settings;
    settings.fights = options.fights;
    settings.seed = options.seed;
    settings.script = options.script;
    settings.play = [jobs = options.jobs, terminal, &measured](const content::SimOptions& series) {
        ++measured;
        if (terminal) std::fprintf(stderr, "\rmeasurement %d ...", measured);
        // The tuner decides what a series consists of; only the number of jobs is replaced, with
        // the one from the command line.
        content::SimOptions played = series;
        played.jobs = jobs;
        return content::SimRunner::Run(played);
    };
    return settings;
}

std::shared_ptr<const ConfigAI> ContentTable() {
    return engine::Resources::LoadRecord<ConfigAI>(ConfigDataManager::kAIPath);
}

// The flush comes before the result is taken, so a failed write shows up here and is not lost when
// the stream closes. A file that could not be opened gives false as well. An existing file is
// replaced.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

std::string MissesText(const std::vector<std::string>& misses) {
    if (misses.empty()) return "every target met\n";
    std::string text = "targets missed:\n";
    for (const std::string& miss : misses) text += "  " + miss + "\n";
    return text;
}

}  // namespace

int RunLadder(const content::SimOptions& options, bool terminal) {
    const std::shared_ptr<const ConfigAI> table = ContentTable();
    if (!table) {
        std::fprintf(stderr, "auraduel sim: %s.json could not be read (see the log)\n", ConfigDataManager::kAIPath);
        return 1;
    }
    int measured = 0;
    std::string error;
    const content::Ladder ladder = content::SimTuner::Measure(*table, SettingsFor(options, terminal, measured), error);
    // The measurement counter is rewritten on one line without a line break; this ends it before
    // anything else is printed.
    if (terminal) std::fprintf(stderr, "\n");
    if (!error.empty()) {
        std::fprintf(stderr, "auraduel sim: %s\n", error.c_str());
        return 1;
    }
    const std::vector<std::string> misses = content::SimTuner::Misses(ladder);
    std::printf("%s%s", content::SimTuner::Describe(ladder).c_str(), MissesText(misses).c_str());
    return misses.empty() ? 0 : 3;
}

// With `starters`, `options.fighters` holds the whole playable roster and is narrowed down here;
// otherwise the slots are used as given.
int RunStory(const content::SimOptions& options, bool starters, bool terminal) {
    const std::shared_ptr<const ConfigAI> table = ContentTable();
    if (!table) {
        std::fprintf(stderr, "auraduel sim: %s.json could not be read (see the log)\n", ConfigDataManager::kAIPath);
        return 1;
    }
    std::vector<int> players = options.fighters;
    if (starters) {
        // The fighters every new profile owns: free, bought with nothing.
        const std::shared_ptr<const ConfigFighter> fighters = engine::Resources::LoadRecord<ConfigFighter>(ConfigDataManager::kFighterPath);
        if (!fighters) {
            std::fprintf(stderr, "auraduel sim: %s.json could not be read (see the log)\n", ConfigDataManager::kFighterPath);
            return 1;
        }
        players.clear();
        for (const int slot : options.fighters) {
            const size_t at = static_cast<size_t>(slot);
            // The range is tested first, so no record outside the roster is read. Both the
            // currency and the price must match: of slots 0, 1 and 2 priced 0, 500 and 0 in ZENIE,
            // 0 and 2 stay.
            if (at < fighters->records.size() && fighters->records[at].price_type == CurrencyType::ZENIE &&
                fighters->records[at].unlock_price == 0) {
                players.push_back(slot);
            }
        }
    }
    int measured = 0;
    std::string error;
    const content::StoryCurve curve = content::SimTuner::MeasureStory(*table, players, SettingsFor(options, terminal, measured), error);
    if (terminal) std::fprintf(stderr, "\n");
    if (!error.empty()) {
        std::fprintf(stderr, "auraduel sim: %s\n", error.c_str());
        return 1;
    }
    const std::vector<std::string> misses = content::SimTuner::StoryMisses(curve);
    std::printf("%s%s", content::SimTuner::DescribeStory(curve).c_str(), MissesText(misses).c_str());
    return misses.empty() ? 0 : 3;
}

// A tuned table that still misses targets is written all the same, and the status is then 3.
int RunTune(const content::SimOptions& options, const std::string& outDir, bool terminal) {
    const std::shared_ptr<const ConfigAI> base = ContentTable();
    if (!base) {
        std::fprintf(stderr, "auraduel sim: %s.json could not be read (see the log)\n", ConfigDataManager::kAIPath);
        return 1;
    }
    std::error_code ec;
    // The folder is made before the first measurement, so an unusable path is noticed before the
    // fights are played. A folder that already exists is no error.
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "auraduel sim: cannot make the folder %s: %s\n", outDir.c_str(), ec.message().c_str());
        return 1;
    }
    int measured = 0;
    const content::SimTuner::Settings settings = SettingsFor(options, terminal, measured);
    std::string report;
    // Lines go to the report as they are. On a terminal they are also shown at once, padded to 100
    // characters to cover what the measurement counter left on the line.
    auto say = [&report, terminal](const std::string& line) {
        if (terminal) std::fprintf(stderr, "\r%-100s\n", line.c_str());
        report += line + "\n";
    };
    std::string error;
    say("the table as it was:");
    const content::Ladder before = content::SimTuner::Measure(*base, settings, error);
    // From here on each step runs only while `error` is empty, so the first failure skips the rest
    // and reaches the one exit below.
    if (error.empty()) say(content::SimTuner::Describe(before) + MissesText(content::SimTuner::Misses(before)));
    content::SimTuner::Result tuned;
    if (error.empty()) {
        // `say` is passed in, so the lines the tuner reports land in the same text, between the
        // two measurements.
        tuned = content::SimTuner::Tune(*base, settings, say);
        error = tuned.error;
    }
    content::Ladder after;
    if (error.empty()) {
        say("the tuned table:");
        // The settings are those of the first measurement, with the same seed and number of
        // fights, so the two ladders can be compared.
        after = content::SimTuner::Measure(tuned.table, settings, error);
    }
    if (!error.empty()) {
        if (terminal) std::fprintf(stderr, "\n");
        std::fprintf(stderr, "auraduel sim: %s\n", error.c_str());
        return 1;
    }
    const std::vector<std::string> misses = content::SimTuner::Misses(after);
    say(content::SimTuner::Describe(after) + MissesText(misses));
    const std::filesystem::path out(outDir);
    // The files are written in turn and the first failure stops the rest; those already written
    // stay in the folder.
    if (!WriteFile(out / "ConfigAI.json", content::SimTuner::TableJson(tuned.table)) ||
        !WriteFile(out / "ai_levels.txt", content::SimTuner::GeneratorText(tuned, *base)) ||
        !WriteFile(out / "report.txt", report)) {
        std::fprintf(stderr, "auraduel sim: the tuned table could not be written to %s\n", outDir.c_str());
        return 1;
    }
    // On a terminal the report has already appeared line by line on stderr, so it goes to stdout
    // only when no terminal is in use.
    if (!terminal) std::printf("%s", report.c_str());
    std::printf("tuned table, its description and the report written to %s (%d measurements of %d fights)\n",
                outDir.c_str(), measured, options.fights);
    return misses.empty() ? 0 : 3;
}
