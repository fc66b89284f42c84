/*
 * Plays a recorded fight back, in a window or headless, and reports how it ended or whether it
 * matches the recording. The options are checked first, then the replay is read, a throwaway data
 * directory is prepared and the content checksum compared, all before any frame runs. Both ways of
 * playing build their fight from the same playback setup and yield a SimFightResult, which is
 * either judged against the replay or summed up in one line. Once the throwaway directory exists,
 * each way out removes it.
 */
#include "app/ReplayCommand.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/AppOptions.h"
#include "app/PlatformFactory.h"
#include "app/SimCommand.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/VirtualInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/services/Services.h"
#include "game/content/GameContent.h"
#include "game/sim/FightInput.h"
#include "game/sim/ReplayFile.h"
#include "game/content/battle/ReplayOverlay.h"
#include "game/sim/ReplayVerifier.h"
#include "game/sim/SimFight.h"
#include "game/data/GameMode.h"

namespace {

// Exit statuses a script can tell apart.
constexpr int kNotShown = 1;
// The options do not fit together, or the replay file cannot be read or parsed.
constexpr int kBadInput = 2;
// Returned only under --verify: the fight ended differently or could not be played back.
constexpr int kMismatch = 4;
// The replay's content check failed, so the fight was not played.
constexpr int kOtherContent = 5;
// How long the end of the fight stays on screen once the recorded frames have run out.
constexpr float kEndSeconds = 4.0f;

// How the played-back fight ended, in one line.
std::string Outcome(const content::Replay& replay, const content::SimFightResult& result) {
    const content::SimFightSetup& s = replay.setup;
    const bool survival = s.match.mode == GameMode::SURVIVAL;
    const char* mode = survival ? "survival" : s.match.mode == GameMode::TRANING ? "training" : "versus";
    std::string line = "P1 slot " + std::to_string(s.match.player) + " vs P2 slot " + std::to_string(s.match.npc) + " (" +
                       mode + "): ";
    if (!result.decided) {
        line += "stopped undecided";
    } else {
        line += result.playerWon ? "P1 wins" : "P2 wins";
    }
    char figures[96];
    // Frames become seconds through the fixed step, so this is game time, not how long the
    // playback took. HP is floored at zero: a fighter left at -12 is shown as 0.
    std::snprintf(figures, sizeof(figures), " after %.1f s, HP left %d / %d", result.frames * static_cast<double>(engine::Time::fixedStep()),
                  std::max(0, result.playerHP), std::max(0, result.npcHP));
    line += figures;
    if (survival) line += ", " + std::to_string(result.opponentsBeaten) + " opponents beaten";
    return line;
}

// What came of a windowed playback. While `shown` is false only `error` means anything; once it is
// true, `result` holds the fight as far as it got.
struct WindowPlayback {
    bool shown = false;
    bool reachedEnd = false;  // the recorded frames ran out (not closed before)
    std::string error;
    content::SimFightResult result;
};

// Plays the replay in the game's window at normal speed, then holds the end on screen.
WindowPlayback PlayInWindow(const content::Replay& replay, const std::vector<engine::ScreenshotRequest>& screenshots) {
    WindowPlayback playback;
    // The replay starts from a fresh run's preferences, as it was recorded.
    engine::PlayerPrefs::DeleteAll();
    engine::VirtualInput::Reset();
    // Seeded before the platform and the world are set up, so random draws made during the setup
    // also follow from the recorded seed.
    engine::Random::InitState(replay.setup.seed);
    engine::PlatformOptions platformOptions;
    platformOptions.title = "Aura Duel - replay";
    platformOptions.screenshots = screenshots;
    std::unique_ptr<engine::Platform> platform = CreatePlatform(false);
    if (!platform->Open(platformOptions)) {
        playback.error = platform->error();
        return playback;
    }
    playback.shown = true;
    {
        // Locals are destroyed in reverse order, so the fight goes before the world it runs in,
        // and the world before the audio device. The enclosing block ends all of them before the
        // platform is closed.
        engine::AudioDevice audio(engine::AudioOutput::Speakers);
        engine::World world;
        engine::InstallEngineSystems(world);
        engine::AudioDevice::InstallFrameHook(world);
        platform->Install(world);
        content::InstallGame(world);
        world.DontDestroyOnLoad(world.Adopt(content::ReplayOverlay::Build()));
        // The back key still leaves: it is no fight control, so the recording does not hold it.
        const engine::InputId back = engine::VirtualInput::Id(engine::KeyBindings::kBackButton);
        // This only asks the world to quit. The playback loop sees the request before its next
        // step and leaves with `reachedEnd` still false.
        world.AddSystem(engine::FramePhase::Input, [&world, back] {
            if (engine::VirtualInput::GetButtonDown(back)) world.RequestQuit();
        });
        content::SimFight fight(world, content::ReplayVerifier::PlaybackSetup(replay));
        while (!world.quitRequested()) {
            if (!fight.Step()) {
                playback.reachedEnd = true;
                break;
            }
        }
        // Called whether the recording ran out or the player left early, so an interrupted fight
        // still has a result.
        playback.result = fight.Finish();
        // The end stays up a few seconds with the fighters' controls released.
        world.AddSystem(engine::FramePhase::Input, [] { content::FightInput::Force({}); });
        // With a fixed step of 0.02 s this would be 200 frames. The world is stepped directly
        // because the fight is already finished. Quitting here just cuts the wait short:
        // `reachedEnd` is already set, so the playback still counts as complete.
        const int endFrames = static_cast<int>(kEndSeconds / engine::Time::fixedStep());
        for (int i = 0; i < endFrames && !world.quitRequested(); ++i) world.Step();
    }
    platform->Close();
    engine::Services::ResetToDefaults();
    return playback;
}

// Prints the message and hands `status` back, so a caller can report and return in one expression.
int Fail(const ReplayCommandOptions& options, const std::string& message, int status) {
    std::fprintf(stderr, "auraduel replay: %s: %s\n", options.file.c_str(), message.c_str());
    return status;
}

}  // namespace

// The parser keeps references to the fields of `options` and fills them when the command line is
// parsed, so `options` must outlive that parse.
CLI::App* AddReplayCommand(CLI::App& cli, ReplayCommandOptions& options) {
    CLI::App* replay = cli.add_subcommand("replay", "Play a recorded fight back (in a window unless --headless)");
    replay->add_option("file", options.file, "The replay file")->required();
    replay->add_flag("--headless", options.headless, "Without a window: play it as fast as possible and print how it ended");
    replay->add_flag("--verify", options.verify, "Check that the fight ends in the recorded state");
    replay->add_option("--content-dir", options.contentDir, "Folder of the game's authored data")->check(CLI::ExistingDirectory);
    replay->add_option("--screenshot", options.screenshotSpecs, "FRAME=FILE.png: save that frame of the window as a picture");
    return replay;
}

int RunReplayCommand(const ReplayCommandOptions& options) {
    std::vector<engine::ScreenshotRequest> screenshots;
    std::string error;
    if (!ParseScreenshotSpecs(options.screenshotSpecs, screenshots, error)) {
        std::fprintf(stderr, "auraduel replay: %s (see replay --help)\n", error.c_str());
        return kBadInput;
    }
    // The headless path never receives the screenshot requests, so the combination is refused
    // instead of silently saving no pictures.
    if (options.headless && !screenshots.empty()) {
        std::fprintf(stderr, "auraduel replay: --screenshot needs a window; leave out --headless (see replay --help)\n");
        return kBadInput;
    }
    const content::ReplayParse parsed = content::ReplayFile::Read(options.file);
    if (!parsed.ok) {
        // A file that could be read but did not parse is called damaged; one that could not be
        // read shows just its own error.
        std::fprintf(stderr, "auraduel replay: %s%s\n", parsed.unreadable ? "" : "damaged replay: ", parsed.error.c_str());
        return kBadInput;
    }
    const content::Replay& replay = parsed.replay;
    std::filesystem::path dataDir;
    if (!PrepareThrowawayRun(options.contentDir, dataDir, "replay")) return kNotShown;
    const std::uint64_t checksum = content::ReplayFile::ContentChecksum(engine::Resources::contentRoot());
    // Checked even without --verify, because the recorded inputs lead to the same fight only on
    // the content they were recorded with.
    const content::ReplayVerdict content = content::ReplayVerifier::CheckContent(replay, checksum);
    if (!content.ok) return RemoveThrowawayRun(dataDir, Fail(options, content.message, kOtherContent));

    content::SimFightResult played;
    // Stays true for a headless run, which has no window to close early.
    bool reachedEnd = true;
    if (options.headless) {
        played = content::SimRunner::PlayFresh(content::ReplayVerifier::PlaybackSetup(replay)).result;
    } else {
        const WindowPlayback window = PlayInWindow(replay, screenshots);
        if (!window.shown) return RemoveThrowawayRun(dataDir, Fail(options, "no window: " + window.error, kNotShown));
        played = window.result;
        reachedEnd = window.reachedEnd;
    }
    // Removed before judging, as `played` already holds everything the checks below need.
    RemoveThrowawayRun(dataDir, 0);

    // Under --verify a fight that cannot be played back counts as a mismatch (4); otherwise it was
    // merely not shown (1).
    if (!played.ok) return Fail(options, "the fight could not be played back: " + played.error, options.verify ? kMismatch : kNotShown);
    if (!reachedEnd) {
        // Leaving early proves nothing about the recording, so --verify returns 1 and not the
        // mismatch status. Without --verify, closing the window is an ordinary way to stop and
        // returns 0.
        if (options.verify) return Fail(options, "closed before the end of the recording; not verified", kNotShown);
        std::printf("%s: closed before the end of the recording\n", options.file.c_str());
        return 0;
    }
    if (options.verify) {
        const content::ReplayVerdict verdict = content::ReplayVerifier::Judge(replay, played);
        if (!verdict.ok) return Fail(options, verdict.message, kMismatch);
        std::printf("%s: %s\n", options.file.c_str(), verdict.message.c_str());
        return 0;
    }
    std::printf("%s: %s\n", options.file.c_str(), Outcome(replay, played).c_str());
    return 0;
}
