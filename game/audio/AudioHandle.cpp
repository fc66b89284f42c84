/*
 * Gives a fighter one sound object with its own audio source per entry of a sound list, and plays,
 * stops, fades or pauses them. InitAudio must run first, since it fixes the number of slots;
 * LoadAudio later refills those slots by position when the form changes. The mute flag taken in
 * InitAudio turns the loading and playback calls into no-ops. Update carries out the fades that
 * StopSoundSmooth starts, and OnDestroy removes the sound objects.
 */
#include "game/audio/AudioHandle.h"

#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/core/Time.h"
#include "game/data/SoundIndex.h"
#include "game/save/DataManager.h"

namespace {

// Each missing clip is told once per run, not once per fighter and form.
void ReportMissing(const std::string& clip) {
    static std::set<std::string> reported;
    if (reported.insert(clip).second) engine::Log::Warningf("fighter sound \"{}\" was not found; it stays silent", clip);
}

}  // namespace

void AudioHandle::InitAudio(const std::vector<SoundData>& _soundList) {
    // The sound setting is read only here, so a change made later has no effect on this fighter
    // until InitAudio runs again.
    isMute = !DataManager::I()->isSoundOn();
    sounds.clear();
    if (isMute) return;
    sounds.reserve(_soundList.size());
    for (std::size_t i = 0; i < _soundList.size(); ++i) {
        engine::GameObject* holder =
            engine::GameObject::Create(gameObject().name() + "_sound_" + std::to_string(i));
        Sound sound;
        sound.soundData = _soundList[i];
        sound.source = holder->AddComponent<engine::AudioSource>();
        ApplyData(sound);
        sounds.push_back(std::move(sound));
    }
}

void AudioHandle::ApplyData(Sound& sound) {
    engine::AudioSource* source = sound.source.Get();
    if (!source) return;
    std::shared_ptr<const engine::AudioClip> clip;
    if (!sound.soundData.clip.empty()) {
        clip = engine::Resources::Find<engine::AudioClip>(sound.soundData.clip);
        if (!clip) ReportMissing(sound.soundData.clip);
    }
    // An empty or unfound name sets a null clip, which keeps the slot from playing the clip it
    // held before.
    source->SetClip(std::move(clip));
    source->SetLoop(sound.soundData.isLoop);
}

void AudioHandle::LoadAudio(const std::vector<SoundData>& _soundList) {
    if (isMute) return;
    if (_soundList.size() > sounds.size()) {
        engine::Log::Errorf("{}: a form has {} sounds but the fighter was built with {}; the extra ones are left out",
                            gameObject().name(), _soundList.size(), sounds.size());
    }
    // With a shorter list the remaining slots keep their old sounds: 8 entries for 10 slots leave
    // slots 8 and 9 as they were.
    const std::size_t count = std::min(_soundList.size(), sounds.size());
    for (std::size_t i = 0; i < count; ++i) {
        SoundData& current = sounds[i].soundData;
        const SoundData& next = _soundList[i];
        // Forms mostly share their clips: only a new clip is looked up again.
        const bool sameClip = current.clip == next.clip && current.isLoop == next.isLoop;
        // Index, volume and pitch are read when a sound is looked up or played, so copying them is
        // enough and the source is left untouched.
        current.soundIndex = next.soundIndex;
        current.volume = next.volume;
        current.pitch = next.pitch;
        if (sameClip) continue;
        current = next;
        ApplyData(sounds[i]);
    }
}

// The first slot with this index wins if a list holds duplicates. The pointer goes into the vector
// and is valid only until sounds is changed.
Sound* AudioHandle::Find(SoundIndex index) {
    for (Sound& sound : sounds) {
        if (sound.soundData.soundIndex == index) return &sound;
    }
    return nullptr;
}

void AudioHandle::PlaySound(SoundIndex _index) {
    if (isMute) return;
    Sound* sound = Find(_index);
    engine::AudioSource* source = sound ? sound->source.Get() : nullptr;
    if (!source) return;
    // Cancels a running fade; otherwise Update would go on lowering the volume and stop the sound
    // just started.
    sound->fadeLeft = 0.0f;
    // A form's reload may give a slot another sound, so its part is settled as it plays.
    const bool impact = _index >= SoundIndex::HIT_1 && _index <= SoundIndex::HIT_5;
    source->SetPart(impact ? engine::AudioPart::Impacts : engine::AudioPart::Effects);
    // Volume is set on each play because a finished fade leaves the source at 0.
    source->SetVolume(sound->soundData.volume);
    source->SetPitch(sound->soundData.pitch);
    source->Play();
}

void AudioHandle::StopSound(SoundIndex _index) {
    if (isMute) return;
    Sound* sound = Find(_index);
    if (engine::AudioSource* source = sound ? sound->source.Get() : nullptr) source->Stop();
}

void AudioHandle::StopSoundSmooth(SoundIndex _index) {
    if (isMute) return;
    Sound* sound = Find(_index);
    engine::AudioSource* source = sound ? sound->source.Get() : nullptr;
    if (!source) return;
    if (!source->isPlaying() && !source->isPaused()) {
        source->Stop();
        return;
    }
    // The fade starts from the volume heard now, so a second call during a fade goes on from the
    // lowered level, with the full time again.
    sound->fadeVolume = source->volume();
    sound->fadeLeft = kSmoothStopSeconds;
}

void AudioHandle::Update() {
    const float dt = engine::Time::deltaTime();
    for (Sound& sound : sounds) {
        if (sound.fadeLeft <= 0.0f) continue;
        engine::AudioSource* source = sound.source.Get();
        sound.fadeLeft -= dt;
        if (!source) continue;
        if (sound.fadeLeft <= 0.0f) {
            sound.fadeLeft = 0.0f;
            source->SetVolume(0.0f);
            source->Stop();
        } else {
            // Linear from the stored starting volume, not from the current one, so the steps do
            // not compound: a start of 0.8 with half the time left gives 0.4.
            source->SetVolume(sound.fadeVolume * sound.fadeLeft / kSmoothStopSeconds);
        }
    }
}

// The index is ignored: every sound of the fighter is paused, and ResumeSound likewise resumes
// them all.
void AudioHandle::PauseSound(SoundIndex _index) {
    (void)_index;
    if (isMute) return;
    for (Sound& sound : sounds) {
        if (engine::AudioSource* source = sound.source.Get()) source->Pause();
    }
}

void AudioHandle::ResumeSound(SoundIndex _index) {
    (void)_index;
    if (isMute) return;
    for (Sound& sound : sounds) {
        if (engine::AudioSource* source = sound.source.Get()) source->UnPause();
    }
}

void AudioHandle::OnDestroy() {
    // The sound objects sit at the scene's top level, not under the fighter; they go with it.
    for (Sound& sound : sounds) {
        if (engine::AudioSource* source = sound.source.Get()) engine::Destroy(&source->gameObject());
    }
    sounds.clear();
}
