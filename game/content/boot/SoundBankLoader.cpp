#include "game/content/boot/SoundBankLoader.h"

#include <chrono>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/audio/AudioManager.h"

namespace content {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

std::shared_ptr<const SoundBankLoader::Made> SoundBankLoader::Make(const std::filesystem::path& soundDir) {
    const Clock::time_point start = Clock::now();
    auto made = std::make_shared<Made>(Made{sound::SoundBank::Build(soundDir)});
    made->milliseconds = MillisecondsSince(start);
    return made;
}

std::vector<SoundBankLoader::FileStamp> SoundBankLoader::Stamps(const std::filesystem::path& soundDir) {
    std::vector<FileStamp> stamps;
    for (const char* fileName : sound::SoundBank::kFiles) {
        std::error_code ec;
        FileStamp stamp;
        stamp.written = std::filesystem::last_write_time(soundDir / fileName, ec);
        if (!ec) stamp.size = std::filesystem::file_size(soundDir / fileName, ec);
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
    stamps_ = Stamps(soundDir_);
    const Kept& kept = KeptBank();
    if (kept.made && !stamps_.empty() && kept.soundDir == soundDir_ && kept.stamps == stamps_) {
        HandOut(kept.made, 0.0, true);
        return;
    }
    try {
        pending_ = std::async(std::launch::async, Make, soundDir_);
    } catch (const std::system_error& e) {
        engine::Log::Warningf("the sound bank is made before the boot goes on: no worker thread ({})", e.what());
        HandOut(Make(soundDir_), 0.0, false);
    }
}

void SoundBankLoader::Start() {
    if (finished_) return;
    // Registered only now: the boot scene's own load has passed and must not wait.
    engine::Ref<SoundBankLoader> self(this);
    sceneListener_ = gameObject().world()->scenes().AddSceneLoaded([self](engine::Scene&) {
        if (self) self->Finish();
    });
}

void SoundBankLoader::Update() {
    if (!finished_ && pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        HandOut(pending_.get(), 0.0, false);
    }
}

void SoundBankLoader::Finish() {
    if (finished_ || !pending_.valid()) return;
    const Clock::time_point start = Clock::now();
    const std::shared_ptr<const Made> made = pending_.get();
    HandOut(made, MillisecondsSince(start), false);
}

void SoundBankLoader::OnDestroy() {
    StopListening();
    // The clips are let go here, on the main thread, where the audio device lives.
    if (pending_.valid()) pending_.get();
}

void SoundBankLoader::HandOut(const std::shared_ptr<const Made>& made, double waitedMilliseconds, bool reused) {
    finished_ = true;
    StopListening();
    SetEnabled(false);  // nothing left to look after each frame
    if (!reused && !stamps_.empty()) KeptBank() = Kept{soundDir_, stamps_, made};
    const sound::SoundBank& bank = made->build.bank;
    AudioManager* manager = gameObject().GetComponent<AudioManager>();
    if (!manager) manager = AudioManager::I();
    // A sound the bank could not make has its error already; the manager simply has no record of it.
    for (int i = 0; i < kMenuSoundIndexCount; ++i) {
        const auto index = static_cast<MenuSoundIndex>(i);
        if (auto clip = bank.Get(index)) manager->sounds.push_back(MenuSound{.soundIndex = index, .clip = std::move(clip)});
    }
    for (int i = 0; i < kMusicIndexCount; ++i) {
        const auto index = static_cast<MusicIndex>(i);
        if (auto clip = bank.Get(index)) manager->musics.push_back(Music{.musicIndex = index, .clip = std::move(clip)});
    }
    manager->CreateSources();
    for (const sound::SoundBankEntry& entry : bank.entries()) {
        // The registry keeps assets without their constness; clips have no member that changes them.
        engine::Resources::Register(kResourcePrefix + entry.name, std::const_pointer_cast<engine::AudioClip>(entry.clip));
    }
    if (reused) {
        engine::Log::Infof("sound bank ready: {} clips, kept from an earlier boot of this run", bank.entries().size());
        return;
    }
    engine::Log::Infof("sound bank ready: {} clips made in {:.0f} ms, the boot waited {:.0f} ms for it; {} problem(s)",
                       bank.entries().size(), made->milliseconds, waitedMilliseconds, made->build.errors.size());
}

void SoundBankLoader::StopListening() {
    if (sceneListener_ == 0) return;
    if (engine::World* world = gameObject().world()) world->scenes().RemoveSceneLoaded(sceneListener_);
    sceneListener_ = 0;
}

}  // namespace content
