/*
 * Builds the game's sounds in two stages and passes each one on to the audio manager and the
 * resources. Awake reuses the bank kept from an earlier boot, or starts a worker that fills two
 * futures, or builds both stages on the spot when no thread can be had. After that Update polls
 * the futures, while a scene load or Finish blocks on them; the first to get a stage collects it
 * with Take and gives it to HandOut. A stage counts as done once handedOut_ holds it. The finished
 * pair then goes into a static slot that outlives the component.
 */
#include "game/content/boot/SoundBankLoader.h"

#include <chrono>
#include <exception>
#include <span>
#include <string>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorkerThreads.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/audio/AudioManager.h"
#include "game/content/sound/SoundBankCache.h"
#include "game/core/SceneIndex.h"

namespace content {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// The worker reads this without a lock, so the function has to be set before a loader's Awake
// runs.
SoundBankLoader::BuildFunction& SoundBankLoader::Builder() {
    static BuildFunction builder;
    return builder;
}

void SoundBankLoader::SetBuildForTests(BuildFunction build) { Builder() = std::move(build); }

// Static and fed by arguments alone, so the worker thread never touches the component. An
// exception from the build passes through to the caller.
std::shared_ptr<const SoundBankLoader::Made> SoundBankLoader::Make(const std::filesystem::path& soundDir, Stage stage) {
    static constexpr const char* kMenuFiles[] = {"menu.json"};
    static constexpr const char* kRestFiles[] = {"fighter.json", "music.json"};
    // The two arrays differ in length and so in type; both arms are turned into spans to give the
    // conditional one common type.
    const std::span<const char* const> files = stage == kMenuStage ? std::span<const char* const>(kMenuFiles)
                                                                   : std::span<const char* const>(kRestFiles);
    const Clock::time_point start = Clock::now();
    const BuildFunction& build = Builder();
    // An empty std::function tests as false, which selects the real builder.
    auto made = std::make_shared<Made>(Made{build ? build(soundDir, files) : sound::SoundBankCache::Build(soundDir, files)});
    made->milliseconds = MillisecondsSince(start);
    return made;
}

// Blocks until the stage is made. get() also empties the future, so a stage can be taken once
// only, and callers check valid() first. An exception stored by the worker is thrown again here
// and becomes an empty stage.
std::shared_ptr<const SoundBankLoader::Made> SoundBankLoader::Take(Stage stage) {
    try {
        return pending_[stage].get();
    } catch (const std::exception& e) {
        return Failed(stage, e.what());
    } catch (...) {
        return Failed(stage, "an unknown error");
    }
}

// The result is empty but not null, so the stage still counts as handed out and is not waited for
// again. Setting failed_ stops Keep from storing the pair.
std::shared_ptr<const SoundBankLoader::Made> SoundBankLoader::Failed(Stage stage, const std::string& what) {
    auto made = std::make_shared<Made>();
    made->build.errors.push_back(fmt::format("sound bank: making the {} failed ({}); the game goes on without them",
                                             stage == kMenuStage ? "menu sounds" : "fighters' sounds and the music", what));
    engine::Log::Error(made->build.errors.back());
    failed_ = true;
    return made;
}

std::vector<SoundBankLoader::FileStamp> SoundBankLoader::Stamps(const std::filesystem::path& soundDir) {
    std::vector<FileStamp> stamps;
    for (const char* fileName : sound::SoundBank::kFiles) {
        std::error_code ec;
        FileStamp stamp;
        stamp.written = std::filesystem::last_write_time(soundDir / fileName, ec);
        // Skipped after a failed time query, because a successful size query would clear ec and
        // hide that error.
        if (!ec) stamp.size = std::filesystem::file_size(soundDir / fileName, ec);
        // One unreadable file discards all the stamps: a partial list could not prove that the
        // files are unchanged.
        if (ec) return {};
        stamps.push_back(stamp);
    }
    return stamps;
}

SoundBankLoader::Kept& SoundBankLoader::KeptBank() {
    static Kept kept;
    return kept;
}

void SoundBankLoader::Awake() {
    soundDir_ = engine::Resources::contentRoot() / "sound";
    // Stamped before the build starts. A file edited while the bank is being made then differs
    // from its stamp at the next boot, and the bank is made again.
    stamps_ = Stamps(soundDir_);
    const Kept& kept = KeptBank();
    // The emptiness test matters because two empty stamp lists compare equal without saying
    // anything about the files.
    if (kept.menu && kept.rest && !stamps_.empty() && kept.soundDir == soundDir_ && kept.stamps == stamps_) {
        HandOut(kMenuStage, kept.menu, 0.0, true);
        HandOut(kRestStage, kept.rest, 0.0, true);
        return;
    }
    if constexpr (!engine::WorkerThreadsAvailable()) {
        engine::Log::Info("the sound bank is made before the boot goes on: this build has no worker threads");
        HandOut(kMenuStage, Make(soundDir_, kMenuStage), 0.0, false);
        HandOut(kRestStage, Make(soundDir_, kRestStage), 0.0, false);
        return;
    }
    // One worker makes the menu sounds, then the rest: the menu stage gets every core first.
    auto menu = std::make_shared<std::promise<std::shared_ptr<const Made>>>();
    // Taken before the worker starts, so the menu stage can be waited for as soon as Awake
    // returns. The worker's lambda shares the promise, which therefore outlives this function.
    pending_[kMenuStage] = menu->get_future();
    try {
        // launch::async demands a real thread and throws system_error when none can be started.
        // The future it returns waits for the worker when destroyed, so the thread cannot outlive
        // it.
        pending_[kRestStage] = std::async(std::launch::async, [dir = soundDir_, menu] {
            // A failure reaches whoever waits: the menu stage's waiter through its promise, the
            // rest's through this future.
            try {
                menu->set_value(Make(dir, kMenuStage));
            } catch (...) {
                menu->set_exception(std::current_exception());
                // Throwing again skips the rest stage and stores the same exception in its future,
                // so both stages are reported as failed.
                throw;
            }
            return Make(dir, kRestStage);
        });
    } catch (const std::system_error& e) {
        engine::Log::Warningf("the sound bank is made before the boot goes on: no worker thread ({})", e.what());
        // No worker will fill the promise behind this future, so it is dropped before the loop
        // below installs a ready one.
        pending_[kMenuStage] = {};
        for (const Stage stage : {kMenuStage, kRestStage}) {
            std::promise<std::shared_ptr<const Made>> made;
            try {
                // Going through a promise lets a failed build reach Take in the same form as one
                // from the worker: reported, then handed out empty.
                made.set_value(Make(soundDir_, stage));
            } catch (...) {
                made.set_exception(std::current_exception());
            }
            pending_[stage] = made.get_future();
            HandOut(stage, Take(stage), 0.0, false);
        }
    }
}

void SoundBankLoader::Start() {
    // Both stages were already handed out in Awake, so no scene load has anything to wait for.
    if (handedOut_[kRestStage]) return;
    // Registered only now: the boot scene's own load has passed and must not wait.
    engine::Ref<SoundBankLoader> self(this);
    sceneListener_ = gameObject().world()->scenes().AddSceneLoaded([self](engine::Scene& scene) {
        if (!self) return;
        self->FinishStage(kMenuStage);
        if (scene.buildIndex() != SceneIndex::MainScene) self->FinishStage(kRestStage);
    });
}

void SoundBankLoader::Update() {
    for (const Stage stage : {kMenuStage, kRestStage}) {
        std::future<std::shared_ptr<const Made>>& pending = pending_[stage];
        // valid() is tested before wait_for, which must not be called on a future without a result
        // to wait for. A wait of zero seconds asks for the state without holding up the frame.
        if (!handedOut_[stage] && pending.valid() && pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            HandOut(stage, Take(stage), 0.0, false);
        }
    }
}

void SoundBankLoader::Finish() {
    FinishStage(kMenuStage);
    FinishStage(kRestStage);
}

// Does nothing for a stage that is already out or was never started. The time measured around Take
// is how long the caller was held up, not how long the build took.
void SoundBankLoader::FinishStage(Stage stage) {
    if (handedOut_[stage] || !pending_[stage].valid()) return;
    const Clock::time_point start = Clock::now();
    const std::shared_ptr<const Made> made = Take(stage);
    HandOut(stage, made, MillisecondsSince(start), false);
}

void SoundBankLoader::OnDestroy() {
    StopListening();
    // A game that ends before the bank is done still keeps it for the next boot of the run.
    std::shared_ptr<const Made> made[kStageCount] = {handedOut_[kMenuStage], handedOut_[kRestStage]};
    for (int stage = 0; stage < kStageCount; ++stage) {
        // Waits for the worker if need be. The stage is collected for Keep alone: nothing is given
        // to the audio manager or the resources during teardown.
        if (!made[stage] && pending_[stage].valid()) made[stage] = Take(static_cast<Stage>(stage));
    }
    if (made[kMenuStage] && made[kRestStage]) Keep(made[kMenuStage], made[kRestStage]);
}

void SoundBankLoader::Keep(const std::shared_ptr<const Made>& menu, const std::shared_ptr<const Made>& rest) const {
    if (stamps_.empty() || failed_) return;  // a bank that failed is made again by the next boot
    Kept& kept = KeptBank();
    // The same pair is already stored, as when OnDestroy runs after a complete hand-out or a
    // reuse.
    if (kept.menu == menu && kept.rest == rest) return;
    kept = Kept{soundDir_, stamps_, menu, rest};
}

// Runs once per stage. The clips go into the manager's lists before CreateSources and
// PlayWaitingMusic are called, so both calls find them there.
void SoundBankLoader::HandOut(Stage stage, const std::shared_ptr<const Made>& made, double waitedMilliseconds, bool reused) {
    handedOut_[stage] = made;
    const sound::SoundBank& bank = made->build.bank;
    AudioManager* manager = gameObject().GetComponent<AudioManager>();
    if (!manager) manager = AudioManager::I();
    // A sound the bank could not make has its error already; the manager simply has no record of it.
    for (int i = 0; i < kMenuSoundIndexCount; ++i) {
        const auto index = static_cast<MenuSoundIndex>(i);
        // Both loops run for either stage; an index that this stage's bank does not hold gives no
        // clip and is skipped.
        if (auto clip = bank.Get(index)) manager->sounds.push_back(MenuSound{.soundIndex = index, .clip = std::move(clip)});
    }
    for (int i = 0; i < kMusicIndexCount; ++i) {
        const auto index = static_cast<MusicIndex>(i);
        if (auto clip = bank.Get(index)) manager->musics.push_back(Music{.musicIndex = index, .clip = std::move(clip)});
    }
    manager->CreateSources();
    manager->PlayWaitingMusic();  // the menu asked for its theme before the music was made
    for (const sound::SoundBankEntry& entry : bank.entries()) {
        // The registry keeps assets without their constness; clips have no member that changes them.
        engine::Resources::Register(kResourcePrefix + entry.name, std::const_pointer_cast<engine::AudioClip>(entry.clip));
    }
    if (stage == kMenuStage) {
        if (!reused) {
            engine::Log::Infof("sound bank: {} menu sounds made in {:.0f} ms, the boot waited {:.0f} ms for them",
                               bank.entries().size(), made->milliseconds, waitedMilliseconds);
        }
        return;
    }
    StopListening();
    SetEnabled(false);  // nothing left to look after each frame
    // The rest stage reads the menu stage's result here, so the menu stage has to be handed out
    // first.
    const Made& menu = *handedOut_[kMenuStage];
    const std::size_t clips = menu.build.bank.entries().size() + bank.entries().size();
    if (reused) {
        engine::Log::Infof("sound bank ready: {} clips, kept from an earlier boot of this run", clips);
        return;
    }
    Keep(handedOut_[kMenuStage], made);
    engine::Log::Infof("sound bank ready: {} clips made in {:.0f} ms, the boot waited {:.0f} ms for the last of them; {} problem(s)",
                       clips, menu.milliseconds + made->milliseconds, waitedMilliseconds,
                       menu.build.errors.size() + made->build.errors.size());
}

void SoundBankLoader::StopListening() {
    // Zero means no listener is registered. HandOut and OnDestroy both come through here, and the
    // reset below makes the second call harmless.
    if (sceneListener_ == 0) return;
    if (engine::World* world = gameObject().world()) world->scenes().RemoveSceneLoaded(sceneListener_);
    sceneListener_ = 0;
}

}  // namespace content
