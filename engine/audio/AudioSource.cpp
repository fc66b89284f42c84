/*
 * Keeps a source's settings on the component and mirrors them to a voice on the current device.
 * The first accepted Play creates the voice and pushes the stored settings to it; later setters
 * update both the field and the voice. Each access goes through Mixer, which compares device
 * serials, so a voice id left over from a closed device is never used on the next one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void ReportNoDevice() {
    // One flag shared by all sources, so the line appears once per run, not once per source.
    static bool reported = false;
    if (reported) return;
    reported = true;
    Log::Info("audio: no audio device is open; audio sources stay silent");
}

}  // namespace

AudioSource::~AudioSource() { ReleaseVoice(); }

// Looks the voice up without creating or forgetting it, which lets const queries use it. The
// serial check matters because voice ids are small numbers that a new device may already have
// given to another source.
AudioBackend* AudioSource::Mixer() const {
    AudioDevice* device = AudioDevice::Current();
    if (!device || voice_ == 0 || device->serial() != deviceSerial_) return nullptr;
    return &device->backend();
}

AudioBackend* AudioSource::Mixer(bool create) {
    AudioDevice* device = AudioDevice::Current();
    if (!device) {
        voice_ = 0;
        if (create) ReportNoDevice();
        return nullptr;
    }
    if (voice_ != 0 && device->serial() == deviceSerial_) return &device->backend();
    // Any voice of an earlier device went away with it.
    voice_ = 0;
    if (!create) return nullptr;
    AudioBackend& mixer = device->backend();
    // The serial is stored with the id because the two are only meaningful together. An id of 0
    // means no voice was made, and the next Play tries again.
    voice_ = mixer.CreateVoice();
    deviceSerial_ = device->serial();
    if (voice_ == 0) return nullptr;
    // A new voice knows nothing of the setters called before it existed, so the stored settings
    // are all sent here.
    mixer.SetClip(voice_, clip_.get());
    mixer.SetGain(voice_, Gain());
    mixer.SetPitch(voice_, pitch_);
    mixer.SetLooping(voice_, loop_);
    return &mixer;
}

float AudioSource::Gain() const {
    const AudioDevice* device = AudioDevice::Current();
    return device && !device->Hears(part_) ? 0.f : volume_;
}

void AudioSource::SetPart(AudioPart part) {
    part_ = part;
    if (AudioBackend* mixer = Mixer(false)) mixer->SetGain(voice_, Gain());
}

void AudioSource::ReleaseVoice() {
    // Runs from OnDestroy and again from the destructor; the second pass finds voice_ at 0 and
    // does nothing.
    if (AudioBackend* mixer = Mixer()) mixer->DestroyVoice(voice_);
    voice_ = 0;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // The voice moves to the new clip before clip_ lets go of the old one, which could otherwise
    // be freed while the voice still plays it.
    if (AudioBackend* mixer = Mixer(false)) mixer->SetClip(voice_, clip.get());
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN must be caught first because std::clamp has no meaningful result for it; infinities
    // clamp normally.
    if (std::isnan(volume)) {
        Log::Warningf("audio source on \"{}\": volume is not a number; kept {}", gameObject().name(), volume_);
        return;
    }
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (AudioBackend* mixer = Mixer(false)) mixer->SetGain(voice_, Gain());
}

void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch)) {
        Log::Warningf("audio source on \"{}\": pitch is not a number; kept {}", gameObject().name(), pitch_);
        return;
    }
    pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
    if (AudioBackend* mixer = Mixer(false)) mixer->SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioBackend* mixer = Mixer(false)) mixer->SetLooping(voice_, loop_);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        if (!warnedInactive_) {
            Log::Warningf("audio source on \"{}\": Play refused while the object is inactive or the source disabled",
                          gameObject().name());
            warnedInactive_ = true;
        }
        return;
    }
    if (AudioBackend* mixer = Mixer(true)) {
        // HearOnly does not notify sources, so the gain is worked out afresh at each Play.
        mixer->SetGain(voice_, Gain());
        mixer->Play(voice_);
    }
}

void AudioSource::Stop() {
    if (AudioBackend* mixer = Mixer(false)) mixer->Stop(voice_);
}

void AudioSource::Pause() {
    if (AudioBackend* mixer = Mixer(false)) mixer->Pause(voice_);
}

void AudioSource::UnPause() {
    if (AudioBackend* mixer = Mixer(false)) mixer->Resume(voice_);
}

bool AudioSource::isPlaying() const {
    const AudioBackend* mixer = Mixer();
    return mixer && mixer->State(voice_) == VoiceState::Playing;
}

bool AudioSource::isPaused() const {
    const AudioBackend* mixer = Mixer();
    return mixer && mixer->State(voice_) == VoiceState::Paused;
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { ReleaseVoice(); }

}  // namespace engine
