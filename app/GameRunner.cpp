#include "app/GameRunner.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/PlatformFactory.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/files/DataDirectory.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/services/Services.h"
#include "game/content/GameContent.h"
#include "game/core/DateTime.h"
#include "game/core/DateTimeHelper.h"
#include "game/content/battle/BattleContent.h"
#include "game/core/StartFailure.h"
#include "game/sim/QuickFight.h"
#include "game/sim/ReplayFile.h"
#include "game/sim/ReplayVerifier.h"
#include "game/sim/SimFight.h"
#ifdef __EMSCRIPTEN__
#include "engine/backend/web/WebHost.h"
#endif

namespace {

std::filesystem::path ContentRoot(const AppOptions& options) {
    if (!options.contentDir.empty()) return options.contentDir;
    return AURA_DEFAULT_CONTENT_DIR;
}

// Exit status when the fight to record was not saved.
constexpr int kNotRecorded = 1;
// Exit status when the content stopped the game from starting.
constexpr int kCannotStart = 1;

// The recorded fight as played: the match it started with and what the controls read.
content::SimFightSetup RecordedSetup(const AppOptions& options) {
    content::SimFightSetup setup;
    setup.match = content::QuickFight::Parse(options.quickFight).match;
    setup.playerAiRow = -1;  // a person, not a bot, plays the player's side
    setup.npcAiRow = -1;     // drawn for the difficulty, from the seed
    setup.seed = *options.seed;
    setup.liveInput = true;
    setup.maxFrames = content::Replay::kMaxFrames;
    return setup;
}

// Ends the recording (the fight is over, or the game is quitting in the middle of it) and saves
// what was played. Returns the exit status.
int SaveRecording(content::SimFight& fight, const content::SimFightSetup& setup, const AppOptions& options) {
    content::SimFightRecord record;
    record.setup = setup;
    record.result = fight.Finish();
    if (!record.result.ok) {
        std::fprintf(stderr, "auraduel: --record: nothing was recorded: %s\n", record.result.error.c_str());
        return kNotRecorded;
    }
    record.setup.match.npc = record.result.firstNpc;
    record.npcAiRow = record.result.firstNpcAiRow;
    const std::uint64_t checksum = content::ReplayFile::ContentChecksum(engine::Resources::contentRoot());
    const content::ReplayWrite written = content::ReplayFile::Write(options.recordFile, content::ReplayVerifier::FromFight(record, checksum));
    if (!written.ok) {
        std::fprintf(stderr, "auraduel: --record: the replay was not saved: %s\n", written.error.c_str());
        return kNotRecorded;
    }
    engine::Log::Infof("recording: {} frames of the fight saved to {}{}", record.result.frames, options.recordFile,
                       record.result.decided ? "" : " (stopped before the fight was decided)");
    return 0;
}

// Plays the game with its data in `dataRoot`; the player's own data directory is `playerRoot`.
int PlayGame(const AppOptions& options, const std::filesystem::path& dataRoot, const std::filesystem::path& playerRoot) {
    const bool recording = !options.recordFile.empty();
    if (const auto r = engine::DataDirectory::SetRoot(dataRoot); !r.ok) {
        std::fprintf(stderr, "auraduel: cannot use the data directory: %s\n", r.error.c_str());
        return 1;
    }
    engine::Log::SetFile(engine::DataDirectory::Root() / "auraduel.log");
    engine::Resources::SetContentRoot(ContentRoot(options));
    if (recording) {
        engine::Log::Infof("recording to {}: this fight is played on a fresh throwaway profile (your saves and "
                           "preferences in {} are not used or changed), without adverts or the pause button",
                           options.recordFile, playerRoot.string());
        std::error_code ec;
        const std::filesystem::path bindings = playerRoot / engine::KeyBindings::kFileName;
        if (std::filesystem::is_regular_file(bindings, ec)) {
            std::filesystem::copy_file(bindings, dataRoot / engine::KeyBindings::kFileName, ec);
        }
    }
    engine::PlayerPrefs::Load();
    engine::Random::InitState(*options.seed);
    if (!options.now.empty()) {
        if (const std::optional<DateTime> now = DateTime::ParseIso8601(options.now)) DateTimeHelper::SetNow(*now);
    }

    engine::PlatformOptions platformOptions;
    platformOptions.fullscreen = options.fullscreen;
    platformOptions.screenshots = options.screenshots;
    std::unique_ptr<engine::Platform> platform = CreatePlatform(options.headless);
    if (!platform->Open(platformOptions)) {
        std::fprintf(stderr, "auraduel: %s\n", platform->error().c_str());
        return 1;
    }

    int status = 0;
    {
        // A window plays through the speakers; a headless run mixes into OpenAL's loopback device so
        // the same sources run the same way. Without a sound card the game runs silent.
        engine::AudioDevice audio(options.headless ? engine::AudioOutput::Loopback : engine::AudioOutput::Speakers);
        engine::World world;
        engine::InstallEngineSystems(world);
        engine::AudioDevice::InstallFrameHook(world);
        platform->Install(world);

        engine::ScriptedInputSource script;
        if (!options.scriptFile.empty()) {
            const auto text = engine::DataDirectory::ReadAll(std::filesystem::absolute(options.scriptFile),
                                                              engine::DataDirectory::kScriptReadCap);
            if (!text.ok) {
                std::fprintf(stderr, "auraduel: %s\n", text.error.c_str());
                return 2;
            }
            const engine::InputScriptParse parsed = engine::ScriptedInputSource::Parse(text.data, options.scriptFile);
            if (!parsed.ok) {
                std::fprintf(stderr, "auraduel: %s\n", parsed.error.c_str());
                return 2;
            }
            script.Append(parsed.steps);
            content::RegisterScriptCommands(script);
            script.Install(world);
        }

        if (!options.headless && !recording) content::BattleContent::InstallDesktopAdverts();
        content::InstallGame(world);
        const content::SimFightSetup recordSetup = recording ? RecordedSetup(options) : content::SimFightSetup{};
        std::unique_ptr<content::SimFight> recorder;
        if (recording) {
            recorder = std::make_unique<content::SimFight>(world, recordSetup);
        } else if (!options.quickFight.empty()) {
            content::QuickFight::Start(world, content::QuickFight::Parse(options.quickFight).match);
        }
        const std::int64_t frames = options.frames ? *options.frames : -1;
        int recordStatus = 0;
        for (std::int64_t i = 0; (frames < 0 || i < frames) && !world.quitRequested(); ++i) {
            // Headless, nobody reads the screen that says why the game cannot start.
            if (options.headless && StartFailure::failed()) break;
            if (!recorder) {
                world.Step();
            } else if (!recorder->Step()) {
                recordStatus = SaveRecording(*recorder, recordSetup, options);
                recorder.reset();
            }
#ifdef __EMSCRIPTEN__
            engine::web::EndFrame();  // the browser gets its turn; back when the next step is due
#endif
        }
        if (recorder) recordStatus = SaveRecording(*recorder, recordSetup, options);
        recorder.reset();
        if (!script.error().empty()) status = 3;
        if (status == 0) status = recordStatus;
        if (StartFailure::failed()) {
            std::fprintf(stderr, "auraduel: the game cannot start: %s\n", StartFailure::message().c_str());
            status = kCannotStart;
        }
    }
    if (const auto r = engine::PlayerPrefs::Shutdown(); !r.ok) {
        engine::Log::Errorf("preferences could not be saved: {}", r.error);
        status = status ? status : 1;
    }
    platform->Close();
    engine::Services::ResetToDefaults();  // no service thread may outlive the game
#ifdef __EMSCRIPTEN__
    engine::web::Persist();
#endif
    return status;
}

}  // namespace

int RunGame(const AppOptions& options) {
    const std::filesystem::path playerRoot = options.dataDir.empty() ? engine::DataDirectory::DefaultRoot()
                                                                     : std::filesystem::path(options.dataDir);
    if (options.recordFile.empty()) return PlayGame(options, playerRoot, playerRoot);
    // A recorded fight must replay the same anywhere, so it is played the way the sim plays one:
    // on a fresh profile in a throwaway data directory. The player's own saves and preferences
    // are neither read nor written; only their key bindings are carried over.
    const std::filesystem::path throwaway =
        std::filesystem::temp_directory_path() / ("auraduel-record-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(throwaway, ec);  // what a crashed run of the same id left
    const int status = PlayGame(options, throwaway, playerRoot);
    std::filesystem::remove_all(throwaway, ec);
    return status;
}
