/*
 * Keeps voices in time without mixing sound. Each voice holds a position in its clip's own frames,
 * which Advance moves on until the clip ends or wraps; Render does the same and returns zeros.
 * Play is the way into the playing state and needs a clip with frames, so a playing voice has a
 * length above zero.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reuses the first free slot, reset to defaults, before growing the list. Ids are the slot index
// plus 1, which leaves 0 to mean no voice.
VoiceId NullAudioBackend::CreateVoice() {
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (!voices_[i].used) {
            voices_[i] = Voice{};
            voices_[i].used = true;
            return static_cast<VoiceId>(i + 1);
        }
    }
    voices_.push_back(Voice{});
    voices_.back().used = true;
    return static_cast<VoiceId>(voices_.size());
}

// Rejects 0, ids past the end and freed slots. The pointer holds only until CreateVoice grows the
// list.
NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
    if (voice == 0 || voice > voices_.size() || !voices_[voice - 1].used) return nullptr;
    return &voices_[voice - 1];
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    if (voice == 0 || voice > voices_.size() || !voices_[voice - 1].used) return nullptr;
    return &voices_[voice - 1];
}

void NullAudioBackend::DestroyVoice(VoiceId voice) {
    if (Voice* v = Find(voice)) v->used = false;
}

void NullAudioBackend::SetClip(VoiceId voice, const AudioClip* clip) {
    Voice* v = Find(voice);
    if (!v) return;
    // A new clip ends whatever was playing. Only its length and rate are copied, so the voice does
    // not depend on the clip staying alive.
    v->state = VoiceState::Initial;
    v->position = 0.0;
    v->clipFrames = clip ? static_cast<double>(clip->frames()) : 0.0;
    v->clipFrameRate = clip ? static_cast<double>(clip->sampleRate()) : 0.0;
}

void NullAudioBackend::SetGain(VoiceId, float) {}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) v->pitch = pitch;
}

void NullAudioBackend::SetLooping(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}

void NullAudioBackend::Play(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    v->position = 0.0;
    // A voice without a clip has nothing to play and ends at once, as a mixer would.
    v->state = v->clipFrames > 0.0 ? VoiceState::Playing : VoiceState::Stopped;
}

void NullAudioBackend::Stop(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    v->state = VoiceState::Stopped;
    v->position = 0.0;
}

void NullAudioBackend::Pause(VoiceId voice) {
    Voice* v = Find(voice);
    // Only a playing voice can be paused, so Resume cannot start one that was stopped or never
    // played.
    if (v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

void NullAudioBackend::Resume(VoiceId voice) {
    Voice* v = Find(voice);
    if (v && v->state == VoiceState::Paused) v->state = VoiceState::Playing;
}

VoiceState NullAudioBackend::State(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->state : VoiceState::Stopped;
}

void NullAudioBackend::Advance(std::int64_t frames) {
    if (frames <= 0) return;
    const double seconds = static_cast<double>(frames) / kSampleRate;
    for (Voice& v : voices_) {
        if (!v.used || v.state != VoiceState::Playing) continue;
        // Half a second of a 22050 Hz clip at pitch 2 moves the position by 22050 clip frames.
        v.position += seconds * v.clipFrameRate * v.pitch;
        if (v.position < v.clipFrames) continue;
        if (v.loop) {
            // Keeps the overshoot so loops stay in time, even over several rounds: position 250 in
            // a 100-frame clip becomes 50.
            v.position = std::fmod(v.position, v.clipFrames);
        } else {
            v.state = VoiceState::Stopped;
            v.position = 0.0;
        }
    }
}

void NullAudioBackend::Render(std::int64_t frames, std::vector<float>& out) {
    // Negative counts become 0 before the cast, which would otherwise turn them into a huge size.
    out.assign(static_cast<std::size_t>(frames > 0 ? frames : 0) * kChannels, 0.f);
    Advance(frames);
}

}  // namespace engine
