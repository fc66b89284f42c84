#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class AudioClip;

/// A playing voice's state, as the mixer sees it.
enum class VoiceState : std::uint8_t { Initial, Playing, Paused, Stopped };

/// Identifies a voice of one back-end; 0 is no voice.
using VoiceId = std::uint32_t;

/// The mixing side of an audio device: voices that play clips with a gain, a pitch and a loop
/// switch. AudioDevice picks one (OpenAL speakers, OpenAL loopback, or the silent null output)
/// and AudioSource drives its voice through it. Every call is safe on an unknown voice.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// A new stopped voice, or 0 when the mixer has no voice left.
    virtual VoiceId CreateVoice() = 0;
    /// Stops and frees the voice.
    virtual void DestroyVoice(VoiceId voice) = 0;
    /// Stops the voice and gives it this clip (nullptr: none).
    virtual void SetClip(VoiceId voice, const AudioClip* clip) = 0;
    /// Linear gain, 0..1.
    virtual void SetGain(VoiceId voice, float gain) = 0;
    /// Playback speed and pitch factor, above 0.
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLooping(VoiceId voice, bool loop) = 0;
    /// Plays the clip from its start, whatever the voice was doing.
    virtual void Play(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// Holds a playing voice where it is.
    virtual void Pause(VoiceId voice) = 0;
    /// Continues a paused voice from where it was held; other states are left alone.
    virtual void Resume(VoiceId voice) = 0;
    virtual VoiceState State(VoiceId voice) const = 0;

    /// Drops the device's copy of a clip that no longer exists.
    virtual void ForgetClip(std::uint64_t clipId) = 0;
    /// Moves the mix on by this many frames without anyone listening (headless frame steps).
    virtual void Advance(std::int64_t frames) = 0;
    /// Mixes this many frames into interleaved float samples (channels() per frame); outputs
    /// that cannot be read back leave it empty.
    virtual void Render(std::int64_t frames, std::vector<float>& out) = 0;
    /// Channels of Render's output.
    virtual int channels() const = 0;
    /// Frames per second of the mix.
    virtual int sampleRate() const = 0;
};

}  // namespace engine
