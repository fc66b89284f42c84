/*
 * Plays the menu sounds and the music through one source per record, and lowers the music while an
 * announcer line is heard. CreateSources hangs the sources on child objects and can be run again,
 * since it skips records that already have one. A play request reads the player's switch, finds
 * the first record of the index and sets its source up before starting it. LateUpdate moves duck_
 * toward its target, and each music volume set here is the record's own volume times duck_.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/save/DataManager.h"

namespace {

// A linear search through a pointer to member, so one template serves both kinds of record. With
// duplicate indices the earliest wins; the pointer holds only until the vector is resized.
template <class Record, class Index>
Record* FirstOf(std::vector<Record>& records, Index Record::*field, Index index) {
    for (Record& record : records) {
        if (record.*field == index) return &record;
    }
    return nullptr;
}

template <class Record>
engine::AudioSource* MakeSource(engine::GameObject& owner, const std::string& name, Record& record) {
    engine::AudioSource* source = owner.AddChild(name)->AddComponent<engine::AudioSource>();
    source->SetClip(record.clip);
    record.source = source;
    return source;
}

}  // namespace

void AudioManager::Start() {
    if (const auto settings = engine::Resources::LoadRecord<MixSettings>(MixSettings::kResourcePath)) mix = *settings;
    CreateSources();
}

bool AudioManager::AnnouncerSpeaking() const {
    // Asked every frame: the announcer's lines as bits, then one look at each record.
    static_assert(kMenuSoundIndexCount <= 32, "the announcer's lines fit one word of bits");
    std::uint32_t lines = 0;
    for (const MenuSoundIndex line : mix.announcer) {
        // None is -1 and has to be left out, because a shift by a negative count is undefined.
        // With FIGHT (1) and KO (3) listed, the word is binary 1010.
        if (line != MenuSoundIndex::None) lines |= 1u << static_cast<int>(line);
    }
    for (const MenuSound& record : sounds) {
        if (record.soundIndex == MenuSoundIndex::None || !((lines >> static_cast<int>(record.soundIndex)) & 1u)) continue;
        if (const engine::AudioSource* source = record.source.Get(); source && source->isPlaying()) return true;
    }
    return false;
}

void AudioManager::LateUpdate() {
    const float target = AnnouncerSpeaking() ? mix.musicUnderAnnouncer : 1.f;
    // The exact comparison works because the clamps below end on the target itself.
    if (duck_ == target) return;
    // The duck moves on in real time: a paused fight's announcer still clears the way.
    const float seconds = target < duck_ ? mix.duckFall : mix.duckRise;
    // The times cover the whole way between 1 and 0: with duckFall 0.05 and a frame of 0.01 s the
    // step is 0.2, so a fall from 1 to 0.5 takes three frames. A time of 0 arrives at once.
    const float step = seconds > 0.f ? engine::Time::unscaledDeltaTime() / seconds : 1.f;
    duck_ = target < duck_ ? std::max(target, duck_ - step) : std::min(target, duck_ + step);
    ApplyMusicVolumes();
}

void AudioManager::ApplyMusicVolumes() {
    for (Music& record : musics) {
        if (engine::AudioSource* source = record.source.Get()) source->SetVolume(record.volume * duck_);
    }
}

void AudioManager::CreateSources() {
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (!sounds[i].source) MakeSource(gameObject(), "sound_" + std::to_string(i), sounds[i]);
    }
    for (std::size_t i = 0; i < musics.size(); ++i) {
        if (musics[i].source) continue;
        engine::AudioSource* source = MakeSource(gameObject(), "music_" + std::to_string(i), musics[i]);
        source->SetLoop(true);
        source->SetPart(engine::AudioPart::Music);
    }
}

void AudioManager::PlaySound(MenuSoundIndex _index) {
    if (!DataManager::I()->isSoundOn()) return;
    MenuSound* record = FirstOf(sounds, &MenuSound::soundIndex, _index);
    if (!record) return;
    // A request in the frame the manager was made comes before its start.
    if (!record->source) CreateSources();
    engine::AudioSource* source = record->source.Get();
    const bool announcer = std::find(mix.announcer.begin(), mix.announcer.end(), _index) != mix.announcer.end();
    source->SetPart(announcer ? engine::AudioPart::Voice : engine::AudioPart::Effects);
    source->SetVolume(record->volume);
    source->SetPitch(record->pitch);
    source->Play();
}

void AudioManager::PlayMusic(MusicIndex _index) {
    if (!DataManager::I()->isMusicOn()) return;
    Music* record = FirstOf(musics, &Music::musicIndex, _index);
    if (!record) {
        // A newer request replaces one already waiting; currentMusic stays, as nothing has
        // started.
        waitingMusic_ = _index;
        return;
    }
    waitingMusic_ = MusicIndex::None;
    if (!record->source) CreateSources();
    engine::AudioSource* source = record->source.Get();
    source->SetVolume(record->volume * duck_);
    source->SetPitch(record->pitch);
    source->SetLoop(true);
    source->Play();
    currentMusic = _index;
}

// PlayMusic clears the waiting track once it finds the record. With music switched off it returns
// before that, so the track goes on waiting.
void AudioManager::PlayWaitingMusic() {
    if (waitingMusic_ == MusicIndex::None || !FirstOf(musics, &Music::musicIndex, waitingMusic_)) return;
    PlayMusic(waitingMusic_);
}

void AudioManager::StopMusic() {
    // A waiting track is dropped too, or it would start after this stop once its record arrives.
    waitingMusic_ = MusicIndex::None;
    if (currentMusic == MusicIndex::None) return;
    Music* record = FirstOf(musics, &Music::musicIndex, currentMusic);
    if (engine::AudioSource* source = record ? record->source.Get() : nullptr) source->Stop();
}
