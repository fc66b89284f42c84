#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioBackend.h"

namespace engine {

class OpenAlBackend;

/// What opening an OpenAL output gave: the back-end, or why there is none.
struct OpenAlOpenResult {
    std::unique_ptr<OpenAlBackend> backend;
    std::string deviceName;  // as OpenAL names the opened device
    std::string failure;     // empty on success
};

/// Voices as OpenAL Soft sources, one buffer per uploaded clip. Either the system's default
/// output (the mixer runs on OpenAL's own thread, in real time) or a loopback device
/// (ALC_SOFT_loopback) that mixes only when asked, for headless runs and tests. Every OpenAL call
/// is checked; the context is current for the back-end's whole life.
class OpenAlBackend final : public AudioBackend {
public:
    static constexpr int kLoopbackChannels = 2;
    static constexpr ALCint kMonoSources = 480;   // voices playing mono clips
    static constexpr ALCint kStereoSources = 32;  // voices playing stereo clips (music)

    /// Opens the default playback device. Whatever the sound libraries print while probing is
    /// held back and only its last line reported, in `failure`, when no device opens.
    static OpenAlOpenResult OpenSpeakers();
    /// Opens a loopback device mixing stereo float at this rate; fails (with the reason) when
    /// the extension or that format is missing.
    static OpenAlOpenResult OpenLoopback(int sampleRate);

    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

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
    void ForgetClip(std::uint64_t clipId) override;
    void Advance(std::int64_t frames) override;
    void Render(std::int64_t frames, std::vector<float>& out) override;
    int channels() const override { return kLoopbackChannels; }
    int sampleRate() const override { return sampleRate_; }

private:
    OpenAlBackend(ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render, int sampleRate);
    /// Makes the context current and sets the listener up for flat, non-positional playback.
    bool Start();
    bool Owns(VoiceId voice) const { return voice != 0 && sources_.count(voice) != 0; }
    /// The clip's buffer, uploading it on first use; 0 when the upload failed.
    ALuint BufferFor(const AudioClip& clip);

    ALCdevice* device_;
    ALCcontext* context_;
    LPALCRENDERSAMPLESSOFT render_;  // null for the speakers
    int sampleRate_;
    bool directChannels_ = false;  // AL_SOFT_direct_channels: stereo clips skip panning
    bool reportedNoVoice_ = false;
    std::unordered_set<ALuint> sources_;
    std::unordered_map<std::uint64_t, ALuint> buffers_;  // by clip id
    std::vector<float> scratch_;                         // Advance mixes into it and drops it
};

}  // namespace engine
