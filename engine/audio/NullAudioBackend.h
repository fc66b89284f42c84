#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// The silent output: used when no sound card can be opened or none is wanted. Voices keep
/// their state and advance with the frames as a real mix would, so a one-shot still ends after
/// its length divided by its pitch and game code sees the same isPlaying as with sound, but
/// nothing is heard and Render yields silence.
class NullAudioBackend final : public AudioBackend {
public:
    static constexpr int kSampleRate = 44100;  // Hz, the clock voices advance on
    static constexpr int kChannels = 2;

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetClip(VoiceId voice, const AudioClip* clip) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLooping(VoiceId voice, bool loop) override;
    void Play(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    VoiceState State(VoiceId voice) const override;
    void ForgetClip(std::uint64_t) override {}
    void Advance(std::int64_t frames) override;
    void Render(std::int64_t frames, std::vector<float>& out) override;
    int channels() const override { return kChannels; }
    int sampleRate() const override { return kSampleRate; }

private:
    struct Voice {
        bool used = false;
        bool loop = false;
        float pitch = 1.f;
        double clipFrames = 0.0;     // length of the clip in its own frames; 0 without a clip
        double clipFrameRate = 0.0;  // the clip's frames per second
        double position = 0.0;       // in clip frames
        VoiceState state = VoiceState::Initial;
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    std::vector<Voice> voices_;  // voice id = index + 1
};

}  // namespace engine
