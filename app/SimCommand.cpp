/*
 * Turns the parsed options of a simulated-fight run into settings, carries the run out on a
 * temporary data folder and prints the outcome as text or JSON. Arguments that need no game data
 * are checked first; the slots are compared with the playable fighters only once the content root
 * is set. From then on each way out removes the temporary folder, and the exit status passes
 * through that call. The story, tune and ladder runs branch off before the ordinary series and
 * bring their own status. An ordinary series is finished and held in one report before its results
 * are printed.
 */
#include "app/SimCommand.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"
#include "engine/resources/Resources.h"
#include "app/SimTune.h"
#include "engine/input/ScriptedInputSource.h"
#include "game/sim/ReplayFile.h"
#include "game/sim/ReplayVerifier.h"
#include "game/sim/SimRunner.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigFighter.h"

namespace {

// The progress bar's width in characters.
constexpr int kBarWidth = 40;
// Game seconds per frame: the fixed logic step at 30 frames a second.
constexpr double kSecondsPerFrame = 1.0 / 30.0;

// Reads a list such as "0,3,5" and gives up at the first part that is not a whole number of zero
// or more. On false, `slots` may already hold the parts before the bad one, so the caller must not
// use it. Blanks are refused ("0, 3" fails, since from_chars skips no whitespace), and repeats are
// kept.
bool ReadSlots(std::string_view text, std::vector<int>& slots) {
    size_t start = 0;
    // The `<=` is what catches a trailing comma: in "0," the second round starts at 2, the text's
    // size, finds an empty part and refuses it. For "0" the start moves to 2, past the size of 1,
    // and the loop ends.
    while (start <= text.size()) {
        // Without a further comma find gives npos, which the minimum turns into the end of the
        // text.
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view part = text.substr(start, comma - start);
        int slot = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), slot);
        // from_chars stops quietly at the first foreign character, so "3x" reads as 3 without an
        // error; only the comparison of `end` refuses it. A number too large for an int comes back
        // as an error.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || slot < 0) return false;
        slots.push_back(slot);
        start = comma + 1;
    }
    return !slots.empty();
}

const char* Name(GameMode mode) { return mode == GameMode::SURVIVAL ? "SURVIVAL" : "VERSUS"; }

// Returns the status for bad arguments, so a caller can print and leave in one statement.
int BadArgument(const std::string& message) {
    std::fprintf(stderr, "auraduel sim: %s (see sim --help)\n", message.c_str());
    return 2;
}

}  // namespace

// `dataDir` is filled in before anything can fail. The command and the process id make up its
// name, for example auraduel-sim-4242, so runs going on at the same time keep apart.
bool PrepareThrowawayRun(const std::string& contentDir, std::filesystem::path& dataDir, const char* command) {
    dataDir = std::filesystem::temp_directory_path() /
              ("auraduel-" + std::string(command) + "-" + std::to_string(::getpid()));
    if (const auto r = engine::DataDirectory::SetRoot(dataDir); !r.ok) {
        std::fprintf(stderr, "auraduel %s: cannot use a temporary data directory: %s\n", command, r.error.c_str());
        return false;
    }
    // Only the level for stderr is set here, to errors, which keeps lesser log lines out of the
    // command's own output there.
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::Resources::SetContentRoot(contentDir.empty() ? std::filesystem::path(AURA_DEFAULT_CONTENT_DIR)
                                                         : std::filesystem::path(contentDir));
    return true;
}

// The error_code form of remove_all does not throw for a file system error, so a folder that
// cannot be deleted neither ends the program nor changes the status.
int RemoveThrowawayRun(const std::filesystem::path& dataDir, int status) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    return status;
}

// CLI11 keeps references to the fields and writes them while it parses, so `options` must outlive
// the parsing. A field whose option is not given keeps its default. Fighters, mode and difficulty
// are taken as plain text here and judged in RunSimCommand.
CLI::App* AddSimCommand(CLI::App& cli, SimCommandOptions& options) {
    CLI::App* sim = cli.add_subcommand("sim", "Computer against computer, headless: many fights and a win-rate table");
    sim->add_option("--fighters", options.fighters, "Roster slots (e.g. 0,3,5), or all for a round-robin");
    sim->add_option("--mode", options.mode, "VERSUS or SURVIVAL");
    sim->add_option("--difficulty", options.difficulty, "EASY, MEDIUM, HARD or HELL");
    sim->add_option("--player-ai", options.playerAi, "AI row the player's side decides with");
    sim->add_option("--npc-ai", options.npcAi, "AI row of the computer's side (default: drawn for the difficulty)");
    sim->add_option("--fights", options.fights, "Number of fights")->check(CLI::PositiveNumber);
    sim->add_option("--seed", options.seed, "Seed of the first fight (fight i uses seed + i)");
    sim->add_option("--jobs", options.jobs, "Fights played side by side, in worker processes (default: one per core)")
        ->check(CLI::NonNegativeNumber);
    sim->add_option("--record", options.recordFile, "Save the fight as a replay file (with --fights 1)");
    sim->add_flag("--json", options.json, "Print the fights and the summary as JSON");
    sim->add_flag("--worker-times", options.workerTimes,
                  "Tell on stderr each process's fights, processor and wall seconds (its boot included)");
    sim->add_option("--content-dir", options.contentDir, "Folder of the game's authored data")->check(CLI::ExistingDirectory);
    sim->add_flag("--spread", options.spread, "Spread the fights over the whole roster's pairs");
    sim->add_option("--script", options.scriptFile,
                    "An input script plays the player's side (e.g. a button masher); with --tune or --ladder, a second "
                    "player the table is weighed against");
    sim->add_flag("--tune", options.tune,
                  "Tune the AI table toward the difficulty ladder (--fights per measurement); writes the table and a report");
    sim->add_option("--tune-out", options.tuneOut, "Folder for the tuned table and the report (default ai-tune)");
    sim->add_flag("--ladder", options.ladder,
                  "Measure the AI table's difficulty ladder (--fights per row); exit status 3 when a target is missed");
    sim->add_flag("--story", options.story,
                  "Measure the story's difficulty curve: the reference bot plays the --fighters given (default: the fighters "
                  "a new profile owns) against every level (--fights per level); exit status 3 when it has a wall");
    return sim;
}

// Besides the statuses for bad arguments and failed runs, 3 can come back from the tune, ladder
// and story runs when a target is missed. Checks placed before PrepareThrowawayRun may return
// directly; later exits have to go through RemoveThrowawayRun.
int RunSimCommand(const SimCommandOptions& options) {
    content::SimOptions sim;
    // "all" leaves the list empty, and the empty list stands for the whole roster until it is
    // filled in below.
    if (options.fighters != "all" && !ReadSlots(options.fighters, sim.fighters)) {
        return BadArgument("--fighters \"" + options.fighters + "\" is not all or roster slots separated by commas");
    }
    if (options.mode == "VERSUS") {
        sim.mode = GameMode::VERSUS;
    } else if (options.mode == "SURVIVAL") {
        sim.mode = GameMode::SURVIVAL;
    } else {
        return BadArgument("--mode \"" + options.mode + "\" is not VERSUS or SURVIVAL");
    }
    // The difficulty is read the way the quick-fight option reads it.
    const content::QuickFightParse difficulty = content::QuickFight::Parse("VERSUS,0,0," + options.difficulty);
    // Only the difficulty of the parsed match is used; the mode and the two zeros in front of it
    // are there to complete the form the parser reads.
    if (!difficulty.ok) return BadArgument("--difficulty \"" + options.difficulty + "\" is not EASY, MEDIUM, HARD or HELL");
    sim.difficulty = difficulty.match.difficulty;
    sim.playerAiRow = options.playerAi;
    sim.npcAiRow = options.npcAi;
    sim.fights = options.fights;
    sim.seed = options.seed;
    // hardware_concurrency may return 0 when the number of cores is unknown, so at least one job
    // is asked for.
    sim.jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    sim.keepInput = !options.recordFile.empty();

    // The replay is made from the first fight of the report alone. As the default is 10 fights,
    // --record without --fights 1 ends here.
    if (!options.recordFile.empty() && sim.fights != 1) {
        return BadArgument("--record writes one fight; give --fights 1 with it");
    }
    // Each flag counts as 0 or 1, so a sum above 1 means that at least two of them were given.
    if (static_cast<int>(options.tune) + static_cast<int>(options.ladder) + static_cast<int>(options.story) > 1) {
        return BadArgument("--tune, --ladder and --story are runs of their own; give one of them");
    }
    if ((options.tune || options.ladder || options.story) && (!options.recordFile.empty() || options.json)) {
        return BadArgument("--tune, --ladder and --story play the reference bot and print a report: no --record or --json");
    }
    sim.spread = options.spread;
    if (!options.scriptFile.empty()) {
        const auto text = engine::DataDirectory::ReadAll(std::filesystem::absolute(options.scriptFile));
        if (!text.ok) return BadArgument("--script: " + text.error);
        engine::InputScriptParse parsed = engine::ScriptedInputSource::Parse(text.data, options.scriptFile);
        if (!parsed.ok) return BadArgument("--script: " + parsed.error);
        // Steps that work screens are refused before any fight starts, and the message names the
        // script's line. The steps that pass are then shared read-only through the settings.
        for (const engine::InputScriptStep& step : parsed.steps) {
            if (step.kind == engine::InputScriptStep::Kind::Command) {
                return BadArgument("--script " + options.scriptFile + ":" + std::to_string(step.line) + ": \"" + step.name +
                                   "\" works screens, not a fight; a fight script only presses, taps, moves and waits");
            }
        }
        sim.script = std::make_shared<const std::vector<engine::InputScriptStep>>(std::move(parsed.steps));
    }
    std::filesystem::path dataDir;
    if (!PrepareThrowawayRun(options.contentDir, dataDir, "sim")) return 1;
    std::string error;
    // This has to be noted before the list is filled in below; afterwards "all" could not be told
    // from slots that were typed in. RunStory uses it to narrow the roster down to the starting
    // fighters.
    const bool storyStarters = options.story && sim.fighters.empty();
    if (sim.fighters.empty()) {
        sim.fighters = content::SimRunner::PlayableFighters(error);
        if (!error.empty()) return RemoveThrowawayRun(dataDir, BadArgument(error));
    } else {
        const std::vector<int> playable = content::SimRunner::PlayableFighters(error);
        for (const int slot : sim.fighters) {
            if (std::find(playable.begin(), playable.end(), slot) == playable.end()) {
                return RemoveThrowawayRun(dataDir,
                                          BadArgument("--fighters: slot " + std::to_string(slot) + " is not a playable fighter"));
            }
        }
    }

    // The progress display is meant for a person watching: it is off when stdout is piped or
    // redirected, and with --json.
    const bool terminal = ::isatty(STDOUT_FILENO) && !options.json;
    // The run is an argument of the clean-up call, so it has finished before the folder is
    // removed.
    if (options.story) return RemoveThrowawayRun(dataDir, RunStory(sim, storyStarters, terminal));
    if (options.tune || options.ladder) {
        const int status = options.tune ? RunTune(sim, options.tuneOut, terminal) : RunLadder(sim, terminal);
        return RemoveThrowawayRun(dataDir, status);
    }
    const content::SimReport report = content::SimRunner::Run(sim, [terminal](int done, int total) {
        if (!terminal) return;
        // Whole-number division rounds down: 3 of 10 fights fill 3 * 40 / 10 = 12 of the 40
        // places. The carriage return redraws the bar on the same line, and the last fight ends
        // that line.
        const int filled = done * kBarWidth / total;
        std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(static_cast<size_t>(filled), '#').c_str(),
                     std::string(static_cast<size_t>(kBarWidth - filled), ' ').c_str(), done, total);
        if (done == total) std::fprintf(stderr, "\n");
    });
    // The data folder is needed no longer, and removing it here covers the returns below. The
    // content root stays set, since the checksum and the fighters' names still come from it.
    RemoveThrowawayRun(dataDir, 0);
    // The times come before the check of the report, so they are printed for a failed series too,
    // as far as it holds any.
    if (options.workerTimes) {
        for (size_t w = 0; w < report.workers.size(); ++w) {
            const content::SimWorkerTimes& t = report.workers[w];
            std::fprintf(stderr, "auraduel sim: worker %zu: %d fights, %.3f s processor, %.3f s wall (first fight done at %.3f s)\n",
                         w, t.fights, t.cpuSeconds, t.wallSeconds, t.bootSeconds);
        }
    }
    if (!report.ok) {
        std::fprintf(stderr, "auraduel sim: %s\n", report.error.c_str());
        return 1;
    }
    if (!options.recordFile.empty()) {
        // The checksum of the content goes into the replay along with the fight, which ties the
        // recording to the data it was played with.
        const std::uint64_t checksum = content::ReplayFile::ContentChecksum(engine::Resources::contentRoot());
        const content::ReplayWrite written = content::ReplayFile::Write(
            options.recordFile, content::ReplayVerifier::FromFight(report.fights.front(), checksum));
        if (!written.ok) {
            std::fprintf(stderr, "auraduel sim: the replay was not saved: %s\n", written.error.c_str());
            return 1;
        }
    }
    // Designers read the summary by name; the slot is what --fighters takes.
    const std::shared_ptr<const ConfigFighter> roster = engine::Resources::LoadRecord<ConfigFighter>(ConfigDataManager::kFighterPath);
    // Gives "?" when the roster could not be loaded or the slot lies outside it, so a missing name
    // does not stop the report.
    auto nameOf = [&roster](int slot) -> std::string {
        const bool known = roster && slot >= 0 && static_cast<size_t>(slot) < roster->records.size();
        return known ? roster->records[static_cast<size_t>(slot)].DisplayName() : std::string("?");
    };
    if (options.json) {
        nlohmann::json out;
        out["mode"] = Name(sim.mode);
        out["difficulty"] = options.difficulty;
        out["seed"] = sim.seed;
        // The fights are written one by one where the document has them, so a long series does
        // not hold a second copy of itself as JSON.
        out["fights"] = nullptr;
        for (const content::SimTally& t : report.byFighter) {
            out["by_fighter"].push_back(
                {{"slot", t.key}, {"name", nameOf(t.key)}, {"fights", t.fights}, {"wins", t.wins}, {"win_rate", t.winRate()}});
        }
        for (const content::SimTally& t : report.byAiRow) {
            out["by_ai_row"].push_back({{"row", t.key}, {"fights", t.fights}, {"wins", t.wins}, {"win_rate", t.winRate()}});
        }
        out["mean_seconds"] = report.meanSeconds;
        const std::string document = out.dump(2);
        // This text marks where the fights go. The other "fights" keys hold numbers, and quotes
        // inside string values are escaped by dump, so the search finds only the placeholder.
        // Changing the indentation call or the key means changing this text too.
        constexpr std::string_view kFightsPlace = "\"fights\": null";
        const size_t place = document.find(kFightsPlace);
        // Prints the document up to the placeholder; the rest follows after the fights, starting
        // right behind the placeholder's last character.
        std::fwrite(document.data(), 1, place, stdout);
        std::fputs(report.fights.empty() ? "\"fights\": []" : "\"fights\": [", stdout);
        for (size_t i = 0; i < report.fights.size(); ++i) {
            const content::SimFightRecord& f = report.fights[i];
            nlohmann::json fight = {{"seed", f.setup.seed},
                                    {"player", f.setup.match.player},
                                    {"npc", f.setup.match.npc},
                                    {"player_ai", sim.script ? nlohmann::json("script") : nlohmann::json(f.setup.playerAiRow)},
                                    {"npc_ai", f.npcAiRow},
                                    {"winner", f.result.playerWon ? "player" : "npc"},
                                    {"decided", f.result.decided},
                                    {"seconds", f.result.frames * kSecondsPerFrame},
                                    {"player_hp", f.result.playerHP},
                                    {"npc_hp", f.result.npcHP}};
            if (sim.mode == GameMode::SURVIVAL) fight["opponents_beaten"] = f.result.opponentsBeaten;
            // dump starts at column zero, while a fight stands at four spaces in the document. Its
            // first line gets them from the printf below, the others from the loop, which resumes
            // at `at + 5`, just past the break and the four spaces put in.
            std::string text = fight.dump(2);
            // Nested two levels deep: four more spaces on every line.
            for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 5)) text.insert(at + 1, "    ");
            // The comma is written in front of each fight but the first, so none is left dangling
            // after the last.
            std::printf("%s\n    %s", i == 0 ? "" : ",", text.c_str());
        }
        if (!report.fights.empty()) std::fputs("\n  ]", stdout);
        std::printf("%s\n", document.c_str() + place + kFightsPlace.size());
        return 0;
    }
    for (size_t i = 0; i < report.fights.size(); ++i) {
        const content::SimFightRecord& f = report.fights[i];
        const std::string survival =
            sim.mode == GameMode::SURVIVAL ? ", " + std::to_string(f.result.opponentsBeaten) + " opponents beaten" : "";
        const std::string side = sim.script ? "script" : "AI " + std::to_string(f.setup.playerAiRow);
        // Frames become seconds at 30 a second, so 900 frames print as 30.0 s. Health below zero
        // is shown as 0 here, while the JSON gives the figure as it stands.
        std::printf("fight %zu: P1 slot %d (%s) vs P2 slot %d (AI %d): %s wins%s after %.1f s, HP left %d / %d%s\n",
                    i + 1, f.setup.match.player, side.c_str(), f.setup.match.npc, f.npcAiRow,
                    f.result.playerWon ? "P1" : "P2", f.result.decided ? "" : " on HP (time up)",
                    f.result.frames * kSecondsPerFrame, std::max(0, f.result.playerHP), std::max(0, f.result.npcHP),
                    survival.c_str());
    }
    std::printf("win rate by fighter:\n");
    for (const content::SimTally& t : report.byFighter) {
        std::printf("  slot %2d: %5.1f%% (%d of %d) %s\n", t.key, 100.0 * t.winRate(), t.wins, t.fights, nameOf(t.key).c_str());
    }
    std::printf("win rate by AI row:\n");
    for (const content::SimTally& t : report.byAiRow) {
        std::printf("  row %2d: %5.1f%% (%d of %d)\n", t.key, 100.0 * t.winRate(), t.wins, t.fights);
    }
    std::printf("mean duration: %.1f s over %zu fights\n", report.meanSeconds, report.fights.size());
    return 0;
}
