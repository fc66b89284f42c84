// The Aura Duel executable: reads the command line, picks a back-end and runs the frame loop.

#include <charconv>
#include <cstdint>
#include <limits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/AppOptions.h"
#include "app/GameRunner.h"
#include "app/ReplayCommand.h"
#include "app/SimCommand.h"
#include "app/ValidateCommand.h"
#include "game/core/DateTime.h"
#include "game/sim/QuickFight.h"

// The order matters: parse the line, hand over to a subcommand if one was given, then check the
// game's own options one by one, and start the game last. Whatever is wrong with the command line
// ends with one message on standard error and status 2, before the game runs; otherwise the status
// is the one the subcommand or the game returns.
int main(int argc, char** argv) {
    AppOptions options;
    CLI::App cli{"Aura Duel: a 2D fighting game"};
    cli.add_flag("--headless", options.headless, "Run without a window or sound card (tests, servers)");
    cli.add_option("--frames", options.frames, "Stop after this many frames, saving as on quit")
        ->check(CLI::Validator(
            [](std::string& value) -> std::string {
                // Digits are checked before converting, because from_chars would accept a leading
                // minus and would stop quietly at the first other character. So "-5" and "10x" are
                // refused here, and so is an empty value.
                const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
                if (!digits) return "\"" + value + "\" is not a whole number of frames";
                std::int64_t frames = 0;
                const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
                // Only digits reach this point, so a failure means overflow: 9223372036854775807
                // passes and 9223372036854775808 is reported as too many.
                if (error != std::errc() || end != value.data() + value.size()) {
                    return "\"" + value + "\" is too many frames (at most " +
                           std::to_string(std::numeric_limits<std::int64_t>::max()) + ")";
                }
                // For the parser an empty string means the value is accepted; other text is the
                // error to show.
                return std::string();
            },
            "FRAMES"));
    cli.add_option("--data-dir", options.dataDir, "Folder for saves and preferences");
    cli.add_option("--content-dir", options.contentDir, "Folder of the game's authored data")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--seed", options.seed, "Seed of the game's random numbers");
    cli.add_option("--script", options.scriptFile, "Input script: presses, taps, waits, clicks")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", options.screenshotSpecs, "FRAME=FILE.png: save that frame as a picture");
    cli.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen (F11 toggles)");
    cli.add_option("--quick-fight", options.quickFight,
                   "MODE,P1,P2,DIFFICULTY: straight into a fight (VERSUS, SURVIVAL or TRAINING; roster slots; "
                   "EASY, MEDIUM, HARD or HELL)");
    cli.add_option("--record", options.recordFile,
                   "FILE: save the first fight played as a replay. A recorded fight is played on a fresh "
                   "throwaway profile (your saves and preferences are neither used nor changed), without "
                   "adverts, the first-fight help or the pause button, seeded by --seed");
    cli.add_option("--audio-out", options.audioOut,
                   "FILE.wav: record the mix the player hears (music, announcer and effects after the master "
                   "stage), frame by frame with the game; in a window the speakers play the same mix");
    // Holds the raw text only, as ParseAudioParts turns it into options.audioParts after the
    // parse. The parser keeps a reference to it, so it must stay alive until cli.parse returns.
    std::string audioOnly;
    cli.add_option("--audio-only", audioOnly,
                   "PARTS: only these parts of the mix are heard (and recorded), comma-separated from music, "
                   "announcer, effects and hits, to measure the balance between them");
    cli.add_option("--player-ai", options.playerAi,
                   "ROW: the computer plays the player's side of the --quick-fight with this AI row; the game "
                   "ends three seconds after the fight")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--now", options.now,
                   "YYYY-MM-DDThh:mm:ss: the game's calendar clock stands still at this local time (daily "
                   "rewards, free spins and gifts on a fixed day, for tests)")
        ->check(CLI::Validator(
            [](std::string& value) -> std::string {
                // Checks the form only, using the parser's convention that an empty string is
                // acceptance.
                return DateTime::ParseIso8601(value) ? std::string()
                                                     : "\"" + value + "\" is not a date and time like 2024-03-09T10:00:00";
            },
            "DATETIME"));
    SimCommandOptions simOptions;
    CLI::App* sim = AddSimCommand(cli, simOptions);
    ReplayCommandOptions replayOptions;
    CLI::App* replay = AddReplayCommand(cli, replayOptions);
    // Declared outside the try block because the parse writes into it and RunValidateCommand reads
    // it afterwards.
    ValidateCommandOptions validateOptions;
    CLI::App* validate = AddValidateCommand(cli, validateOptions);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Help and version requests are thrown as kinds of ParseError, so they must be caught
        // ahead of it; below it they would be reported as mistakes with status 2. cli.exit prints
        // the text asked for and gives the status.
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "auraduel: %s (see --help)\n", e.what());
        return 2;
    }
    // A subcommand returns from here, so none of the checks below apply to it, even if game
    // options were given on the same line.
    if (sim->parsed()) return RunSimCommand(simOptions);
    if (replay->parsed()) return RunReplayCommand(replayOptions);
    if (validate->parsed()) return RunValidateCommand(validateOptions);
    std::string error;
    if (!ParseScreenshotSpecs(options, error)) {
        std::fprintf(stderr, "auraduel: %s (see --help)\n", error.c_str());
        return 2;
    }
    // With no match chosen the game opens the main menu.
    if (!options.quickFight.empty()) {
        // Checked in two steps: first the form of the text, then whether its roster slots fit the
        // content folder. The second step needs the match the first one produced.
        const content::QuickFightParse parsed = content::QuickFight::Parse(options.quickFight);
        if (!parsed.ok) {
            std::fprintf(stderr, "auraduel: %s (see --help)\n", parsed.error.c_str());
            return 2;
        }
        // CheckSlots must look at the folder named by --content-dir when there is one, since the
        // roster belongs to the content.
        const std::filesystem::path contentRoot =
            options.contentDir.empty() ? std::filesystem::path(AURA_DEFAULT_CONTENT_DIR) : std::filesystem::path(options.contentDir);
        if (const std::string problem = content::QuickFight::CheckSlots(parsed.match, contentRoot); !problem.empty()) {
            std::fprintf(stderr, "auraduel: %s (see --help)\n", problem.c_str());
            return 2;
        }
    }
    if (!options.recordFile.empty()) {
        if (options.quickFight.empty()) {
            std::fprintf(stderr, "auraduel: --record needs a fight to record: give --quick-fight with --headless (see --help)\n");
            return 2;
        }
        // The file is looked at only once a fight is known to be chosen, so a missing
        // --quick-fight is reported first.
        if (!CheckRecordFile(options.recordFile, error)) {
            std::fprintf(stderr, "auraduel: %s (see --help)\n", error.c_str());
            return 2;
        }
    }
    // Checked before the game starts, so an unusable path is reported at once and not after a
    // session has been played.
    if (!options.audioOut.empty() && !CheckOutputFile("--audio-out", options.audioOut, error)) {
        std::fprintf(stderr, "auraduel: %s (see --help)\n", error.c_str());
        return 2;
    }
    // Without --audio-only the parts in options.audioParts keep their initial value.
    if (!audioOnly.empty() && !ParseAudioParts(audioOnly, options.audioParts, error)) {
        std::fprintf(stderr, "auraduel: %s (see --help)\n", error.c_str());
        return 2;
    }
    // One message covers both refusals: no quick fight for the computer to play, or a recording
    // asked for at the same time.
    if (options.playerAi && (options.quickFight.empty() || !options.recordFile.empty())) {
        std::fprintf(stderr, "auraduel: --player-ai needs a --quick-fight to play and cannot be recorded with --record (see --help)\n");
        return 2;
    }
    // Drawn last, and only if no seed was given. It is stored in the options, so RunGame receives
    // it the same way as one from --seed.
    if (!options.seed) options.seed = std::random_device{}();
    return RunGame(options);
}
