#include "app/GameRunner.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <fmt/ranges.h>

#include "app/PlatformFactory.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavFileSink.h"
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
#include "game/combat/BaseCharacter.h"
#include "game/combat/states/UltimateMoveStateBase.h"
#include "game/content/GameContent.h"
#include "game/content/battle/BattleContent.h"
#include "game/core/DateTime.h"
#include "game/core/DateTimeHelper.h"
#include "game/core/StartFailure.h"
#include "game/match/InGameManager.h"
#include "game/sim/QuickFight.h"
#include "game/sim/ReplayFile.h"
#include "game/sim/ReplayVerifier.h"
#include "game/sim/SimFight.h"

namespace {

std::filesystem::path ContentRoot(const AppOptions& options) {
    if (!options.contentDir.empty()) return options.contentDir;
    return AURA_DEFAULT_CONTENT_DIR;
}

// Exit status when the fight to record was not saved.
constexpr int kNotRecorded = 1;
// Exit status when the content stopped the game from starting.
constexpr int kCannotStart = 1;
// Frames the game goes on after a fight the bot played, so the knock-out's call is heard.
constexpr int kFramesAfterBotFight = 90;

// The quick fight with the bot at the player's controls.
content::SimFightSetup BotSetup(const AppOptions& options) {
    content::SimFightSetup setup;
    setup.match = content::QuickFight::Parse(options.quickFight).match;
    setup.playerAiRow = *options.playerAi;
    setup.npcAiRow = -1;
    setup.seed = *options.seed;
    return setup;
}

// What happened in a fight, counted frame by frame from both fighters, so a recorded mix can be
// told to hold the loud moments (transformations, blasts, beams, beam struggles), and the frames
// in which a blow landed, where its sound must start.
class FightEvents {
public:
    void Watch(std::int64_t frame) {
        InGameManager* battle = InGameManager::Current();
        BaseCharacter* fighters[2] = {battle ? battle->playerP1.Get() : nullptr, battle ? battle->npcP2.Get() : nullptr};
        bool struggling = false;
        for (int i = 0; i < 2; ++i) {
            Seen& seen = seen_[i];
            BaseCharacter* f = fighters[i];
            if (!f) {
                seen = Seen{};
                continue;
            }
            const StateID state = f->stateID();
            if (seen.known && f->currentPowerLevel > seen.level) ++transformations_;
            if (seen.known && f->HP() < seen.hp) {
                ++hits_;
                // A blow in close combat (a blast or beam hit carries its own sound from its launch).
                const BaseCharacter* attacker = fighters[1 - i];
                const StateID striking = attacker ? attacker->stateID() : StateID::NullStateID;
                if (striking == StateID::AtkComboStateID || striking == StateID::SuperMoveStateID ||
                    striking == StateID::DashStateID) {
                    blowFrames_.push_back(frame);
                }
            }
            if (state != seen.state && state == StateID::NormalMoveStateID) ++blasts_;
            if (state != seen.state && state == StateID::UltimateMoveStateID) ++beams_;
            const auto* beam = dynamic_cast<const UltimateMoveStateBase*>(f->currentState);
            struggling = struggling || (beam && beam->hitUltimateMove);
            seen = Seen{true, f->currentPowerLevel, f->HP(), state};
        }
        if (struggling && !struggling_) ++beamStruggles_;
        struggling_ = struggling;
    }
    std::string Summary() const {
        return fmt::format("{} hits, {} transformations, {} energy blasts, {} beams, {} beam struggles", hits_,
                           transformations_, blasts_, beams_, beamStruggles_);
    }
    // The frames (from the first of the run) in which a blow landed, comma-separated.
    std::string BlowFrames() const { return fmt::format("{}", fmt::join(blowFrames_, ",")); }

private:
    struct Seen {
        bool known = false;
        int level = 0;
        int hp = 0;
        StateID state = StateID::NullStateID;
    };
    Seen seen_[2];
    bool struggling_ = false;
    int hits_ = 0, transformations_ = 0, blasts_ = 0, beams_ = 0, beamStruggles_ = 0;
    std::vector<std::int64_t> blowFrames_;
};

// Where the mix goes besides the mixer while --audio-out records it: the file and, in a window,
// the speakers.
class MixRecording {
public:
    MixRecording(const AppOptions& options, engine::AudioDevice& device) : device_(device) {
        if (options.audioOut.empty()) return;
        file_ = std::make_unique<engine::WavFileSink>(options.audioOut);
        if (!file_->ok()) return;
        device_.AddSink(file_.get());
        if (device_.output() != engine::AudioOutput::Loopback) {
            engine::Log::Warningf("audio: no loopback device: {} records silence", options.audioOut);
        }
        if (!options.headless) {
            std::string failure;
            speakers_ = OpenSpeakerCopy(device_.sampleRate(), failure);
            if (speakers_) {
                device_.AddSink(speakers_.get());
            } else {
                engine::Log::Infof("audio: no sound device ({}); the mix is recorded but not heard", failure);
            }
        }
    }
    ~MixRecording() { Close(); }

    // Empty when nothing is recorded or the file could be opened, else why not.
    std::string openError() const { return file_ && !file_->ok() ? file_->error() : std::string(); }

    // Finishes the file; 0, or 1 when it could not be written.
    int Close() {
        if (speakers_) device_.RemoveSink(speakers_.get());
        speakers_.reset();
        if (!file_) return 0;
        device_.RemoveSink(file_.get());
        const std::int64_t frames = file_->framesWritten();
        const std::string error = file_->Close();
        const engine::MasterLimiter& master = device_.master();
        if (!error.empty()) {
            std::fprintf(stderr, "auraduel: --audio-out: %s\n", error.c_str());
        } else {
            engine::Log::Infof("audio: {} frames ({:.2f} s) of the mix written to {}; loudest sum {:.1f} dBFS, {} frames "
                               "held under the master ceiling",
                               frames, static_cast<double>(frames) / device_.sampleRate(), file_->file().string(),
                               master.peakIn() > 0.f ? 20.0 * std::log10(master.peakIn()) : -144.0,
                               master.limitedFrames());
        }
        file_.reset();
        return error.empty() ? 0 : 1;
    }

private:
    engine::AudioDevice& device_;
    std::unique_ptr<engine::WavFileSink> file_;
    std::unique_ptr<engine::AudioSink> speakers_;
};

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
        // the same sources run the same way. Without a sound card the game runs silent. A recorded
        // mix is made by the loopback device in step with the frames, in a window too (the
        // speakers then play the recorded blocks).
        const bool loopback = options.headless || !options.audioOut.empty();
        engine::AudioDevice audio(loopback ? engine::AudioOutput::Loopback : engine::AudioOutput::Speakers);
        audio.HearOnly(options.audioParts);
        MixRecording mix(options, audio);
        if (const std::string error = mix.openError(); !error.empty()) {
            std::fprintf(stderr, "auraduel: --audio-out: %s\n", error.c_str());
            return 1;
        }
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
            // "shot FILE.png": a picture of the frame this step runs in (a windowed run).
            engine::Platform* screen = platform.get();
            script.SetCommandHandler("shot", [screen](const std::vector<std::string>& args, std::string& error) {
                if (args.size() != 1) {
                    error = "shot takes one file name, e.g. shot menu.png";
                    return false;
                }
                return screen->RequestScreenshot(args[0], error);
            });
            script.Install(world);
        }

        if (!options.headless && !recording) content::BattleContent::InstallDesktopAdverts();
        content::InstallGame(world);
        const content::SimFightSetup recordSetup = recording ? RecordedSetup(options) : content::SimFightSetup{};
        std::unique_ptr<content::SimFight> recorder;
        std::unique_ptr<content::SimFight> botFight;
        if (recording) {
            recorder = std::make_unique<content::SimFight>(world, recordSetup);
        } else if (options.playerAi) {
            botFight = std::make_unique<content::SimFight>(world, BotSetup(options));
        } else if (!options.quickFight.empty()) {
            content::QuickFight::Start(world, content::QuickFight::Parse(options.quickFight).match);
        }
        const std::int64_t frames = options.frames ? *options.frames : -1;
        int recordStatus = 0;
        std::int64_t botFightEnd = -1;
        FightEvents events;
        for (std::int64_t i = 0; (frames < 0 || i < frames) && !world.quitRequested(); ++i) {
            // Headless, nobody reads the screen that says why the game cannot start.
            if (options.headless && StartFailure::failed()) break;
            if (botFight) {
                const bool fighting = botFightEnd < 0 && botFight->Step();
                if (fighting) events.Watch(i);
                if (botFightEnd < 0 && !fighting) {
                    const content::SimFightResult result = botFight->Finish();
                    if (!result.ok) {
                        std::fprintf(stderr, "auraduel: --player-ai: %s\n", result.error.c_str());
                        status = 1;
                        break;
                    }
                    engine::Log::Infof("bot fight: {} after {} frames ({} HP to {}); {}",
                                       result.playerWon ? "the player's side won" : "the computer won", result.frames,
                                       result.playerHP, result.npcHP, events.Summary());
                    botFightEnd = i;
                } else if (botFightEnd >= 0) {
                    if (i - botFightEnd >= kFramesAfterBotFight) break;
                    world.Step();
                }
            } else if (!recorder) {
                world.Step();
                if (!options.audioOut.empty()) events.Watch(i);
            } else if (!recorder->Step()) {
                recordStatus = SaveRecording(*recorder, recordSetup, options);
                recorder.reset();
            }
        }
        // What a recorded mix must hold, frame by frame from its first sample.
        if (!options.audioOut.empty()) {
            engine::Log::Infof("audio: the fighting recorded: {}; blows landed in frames {}", events.Summary(),
                               events.BlowFrames());
        }
        if (recorder) recordStatus = SaveRecording(*recorder, recordSetup, options);
        recorder.reset();
        if (botFight && botFightEnd < 0) botFight->Finish();
        botFight.reset();
        if (const int mixStatus = mix.Close(); status == 0 && recordStatus == 0) recordStatus = mixStatus;
        if (!script.error().empty()) status = 3;
        if (!options.scriptFile.empty() && !script.finished() && script.nextLine() > 0) {
            engine::Log::Warningf("input script: the run ended before the script did, at line {}", script.nextLine());
        }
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
