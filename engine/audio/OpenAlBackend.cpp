/*
 * Plays voices as OpenAL sources, either on the default output or on a loopback device that mixes
 * only when Advance or Render is called. The two open functions build a device and a context, hand
 * both to a new back-end and let Start make the context current; from then on the back-end's
 * destructor releases them. A voice id is the source's own OpenAL name, and voice calls ignore ids
 * that are not in sources_. SetClip uploads a clip on first use, and later voices share that
 * buffer through buffers_ until ForgetClip drops it.
 */
#include "engine/audio/OpenAlBackend.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenAlCheck.h"
#include "engine/audio/StderrCapture.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Also bounds the scratch buffer, at 4096 frames * 2 channels = 8192 floats, and keeps each count
// well inside ALCsizei.
constexpr std::int64_t kAdvanceChunkFrames = 4096;  // frames mixed per call while advancing

// Lines the sound libraries print while probing for a card; anything else in the captured
// text came from elsewhere in the program and is passed on.
bool IsProbeChatter(std::string_view line) {
    return line.starts_with("ALSA lib") || line.starts_with("AL lib:") || line.starts_with("[ALSOFT]");
}

struct ProbeOutput {
    std::string lastProbeLine;  // the last line of library chatter, trimmed
    std::string passOn;         // everything that was not chatter
};

// Walks the text line by line. "ALSA lib x\nhello\n" gives lastProbeLine "ALSA lib x" and passOn
// "hello\n"; empty lines are dropped, and a last line without a newline still counts.
ProbeOutput SplitProbeOutput(const std::string& text) {
    ProbeOutput result;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + start, end - start);
        if (IsProbeChatter(line)) {
            // The view points into the caller's text, so the line is copied to outlive it.
            result.lastProbeLine = std::string(line);
        } else if (!line.empty()) {
            result.passOn.append(line).push_back('\n');
        }
        start = end + 1;
    }
    return result;
}

// Prefers the fuller name of the enumerate-all extension and falls back to the basic specifier
// when that is absent or gives null. The result is a copy, so it does not depend on the device
// staying open.
std::string DeviceName(ALCdevice* device) {
    const ALCchar* name = nullptr;
    if (alcIsExtensionPresent(device, "ALC_ENUMERATE_ALL_EXT")) name = alcGetString(device, ALC_ALL_DEVICES_SPECIFIER);
    if (!name) name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    return name ? std::string(name) : std::string("unnamed device");
}

}  // namespace

// Takes over the device and the context but makes no OpenAL call; Start has to succeed before
// voices are created.
OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render, int sampleRate)
    : device_(device), context_(context), render_(render), sampleRate_(sampleRate) {}

OpenAlOpenResult OpenAlBackend::OpenSpeakers() {
    OpenAlOpenResult result;
    ALCdevice* device = nullptr;
    {
        // The capture covers only the opening of the device, so later messages reach stderr
        // directly.
        StderrCapture capture;
        device = alcOpenDevice(nullptr);
        // Take restores stderr first, which is why the held-back lines of other origin can be
        // written out again just below.
        const ProbeOutput probe = SplitProbeOutput(capture.Take());
        if (!probe.passOn.empty()) std::fputs(probe.passOn.c_str(), stderr);
        if (!device) {
            result.failure = probe.lastProbeLine.empty() ? "the default device did not open" : probe.lastProbeLine;
            return result;
        }
    }
    // The sound library's own limiter is the speakers' master stage: a busy fight never clips.
    const ALCint attributes[] = {ALC_MONO_SOURCES,        kMonoSources, ALC_STEREO_SOURCES, kStereoSources,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,     0};
    ALCcontext* context = alcCreateContext(device, attributes);
    // A context can exist although an error was raised, so both are tested and the context is
    // destroyed before its device is closed.
    if (!context || !CheckAlc(device, "alcCreateContext for the speakers")) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        result.failure = "no context could be made on the default device";
        return result;
    }
    // Stays 0 if the query fails, in which case the back-end is built with 44100 Hz.
    ALCint frequency = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    CheckAlc(device, "alcGetIntegerv(ALC_FREQUENCY)");
    result.deviceName = DeviceName(device);
    // From here the back-end owns device and context, so a failed Start needs no clean-up of its
    // own: leaving the function destroys both.
    std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend(device, context, nullptr, frequency > 0 ? frequency : 44100));
    if (!backend->Start()) {
        result.failure = "the default device's context could not be made current";
        return result;
    }
    result.backend = std::move(backend);
    return result;
}

// Checks in order the extension, its three functions, the device and the mix format, and reports
// the first that fails. Nothing has to be released until the device is open.
OpenAlOpenResult OpenAlBackend::OpenLoopback(int sampleRate) {
    OpenAlOpenResult result;
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        result.failure = "this OpenAL has no ALC_SOFT_loopback extension";
        return result;
    }
    // These entry points belong to an extension, so they are looked up at run time. The null
    // device asks for them before a device exists.
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto formatSupported =
        reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback || !formatSupported || !render) {
        result.failure = "the ALC_SOFT_loopback functions are missing";
        return result;
    }
    ALCdevice* device = openLoopback(nullptr);
    if (!device) {
        CheckAlc(nullptr, "alcLoopbackOpenDeviceSOFT");
        result.failure = "the loopback device did not open";
        return result;
    }
    // Asked before the context is made, because the attributes below demand exactly this format
    // and rate.
    if (!formatSupported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        result.failure = fmt::format("the loopback device cannot mix stereo float at {} Hz", sampleRate);
        return result;
    }
    // Flat stereo, no head-related filtering and no limiter of the library's: what is read back
    // is the plain sum of the voices at their gains, and the device's own master stage limits it.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,            sampleRate,
                                 ALC_HRTF_SOFT,            ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,
                                 ALC_MONO_SOURCES,         kMonoSources,
                                 ALC_STEREO_SOURCES,       kStereoSources,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !CheckAlc(device, "alcCreateContext for the loopback device")) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        result.failure = "no context could be made on the loopback device";
        return result;
    }
    result.deviceName = "OpenAL loopback";
    // Passing the render function is what marks this back-end as a loopback one; Advance and
    // Render test for it.
    std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend(device, context, render, sampleRate));
    if (!backend->Start()) {
        result.failure = "the loopback context could not be made current";
        return result;
    }
    result.backend = std::move(backend);
    return result;
}

// The al* calls act on the current context, so this has to come before any voice or buffer is
// made. On failure the context is not current, and the destructor then skips the sources and
// buffers.
bool OpenAlBackend::Start() {
    if (!alcMakeContextCurrent(context_)) {
        CheckAlc(device_, "alcMakeContextCurrent");
        return false;
    }
    // The game's sounds are not placed in space: no distance fall-off, the listener at the origin.
    alDistanceModel(AL_NONE);
    CheckAl("alDistanceModel(AL_NONE)");
    alListenerf(AL_GAIN, 1.f);
    CheckAl("alListenerf(AL_GAIN)");
    // Kept for CreateVoice, which may set the direct-channels property only where the extension
    // exists.
    directChannels_ = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;
    return true;
}

// Releases in order of dependence: sources, buffers, context, device. OpenAL refuses to delete a
// buffer that is still attached to a source, and a device can be closed only once its contexts are
// gone.
OpenAlBackend::~OpenAlBackend() {
    // With another context current, or none, the al* calls below would not reach this back-end's
    // objects.
    if (alcGetCurrentContext() == context_) {
        for (ALuint source : sources_) {
            alSourceStop(source);
            alSourcei(source, AL_BUFFER, 0);
            alDeleteSources(1, &source);
        }
        CheckAl("deleting the sources on close");
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        CheckAl("deleting the buffers on close");
        // A context must not be current when it is destroyed.
        alcMakeContextCurrent(nullptr);
    }
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// Returns 0, which Owns rejects, when no source can be had. A caller may therefore keep using that
// id, and its calls do nothing.
VoiceId OpenAlBackend::CreateVoice() {
    ALuint source = 0;
    alGenSources(1, &source);
    // Reads the error flag directly instead of through CheckAl, so running out of sources gives
    // one warning for the back-end's life and not an error per sound.
    if (alGetError() != AL_NO_ERROR || source == 0) {
        if (!reportedNoVoice_) {
            Log::Warningf("OpenAL: no source left ({} in use): further sounds stay silent", sources_.size());
            reportedNoVoice_ = true;
        }
        return 0;
    }
    // Position zero relative to the listener puts the voice at the listener itself, so it stays
    // centred wherever the listener is.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.f, 0.f, 0.f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.f);
    if (directChannels_) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    CheckAl("setting a new source up for flat playback");
    sources_.insert(source);
    return source;
}

void OpenAlBackend::DestroyVoice(VoiceId voice) {
    if (!Owns(voice)) return;
    const ALuint source = voice;
    alSourceStop(source);
    // Detaching the buffer ends this voice's use of it, so that ForgetClip can delete it once no
    // other source holds it.
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
    CheckAl("alDeleteSources");
    sources_.erase(source);
}

// Keyed by clip id, so many voices playing one clip share a single upload. A failed upload is not
// remembered, and the next SetClip with that clip tries again.
ALuint OpenAlBackend::BufferFor(const AudioClip& clip) {
    if (auto it = buffers_.find(clip.id()); it != buffers_.end()) return it->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (!CheckAl(fmt::format("alGenBuffers for clip \"{}\"", clip.name()))) return 0;
    // Samples are handed over as 16-bit; a channel count other than 2 is uploaded as mono.
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto samples = clip.samples();
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), clip.sampleRate());
    if (!CheckAl(fmt::format("alBufferData for clip \"{}\" ({} frames)", clip.name(), clip.frames()))) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_.emplace(clip.id(), buffer);
    return buffer;
}

// Leaves the voice stopped with the new clip attached; Play has to be called to hear it. After a
// null clip or a failed upload the voice has no buffer.
void OpenAlBackend::SetClip(VoiceId voice, const AudioClip* clip) {
    if (!Owns(voice)) return;
    // OpenAL rejects a buffer change on a playing or paused source, so the stop must come first.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
    CheckAl("detaching a source's clip");
    if (!clip) return;
    const ALuint buffer = BufferFor(*clip);
    if (buffer == 0) return;
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    CheckAl(fmt::format("attaching clip \"{}\" to a source", clip->name()));
}

void OpenAlBackend::SetGain(VoiceId voice, float gain) {
    if (!Owns(voice)) return;
    alSourcef(voice, AL_GAIN, gain);
    CheckAl("alSourcef(AL_GAIN)");
}

void OpenAlBackend::SetPitch(VoiceId voice, float pitch) {
    if (!Owns(voice)) return;
    alSourcef(voice, AL_PITCH, pitch);
    CheckAl("alSourcef(AL_PITCH)");
}

void OpenAlBackend::SetLooping(VoiceId voice, bool loop) {
    if (!Owns(voice)) return;
    alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    CheckAl("alSourcei(AL_LOOPING)");
}

void OpenAlBackend::Play(VoiceId voice) {
    if (!Owns(voice)) return;
    // Rewinding first makes a paused voice start over instead of continuing.
    alSourceRewind(voice);
    alSourcePlay(voice);
    CheckAl("alSourcePlay");
}

void OpenAlBackend::Stop(VoiceId voice) {
    if (!Owns(voice)) return;
    alSourceStop(voice);
    CheckAl("alSourceStop");
}

// OpenAL ignores a pause on a source that is not playing, so a stopped voice does not become
// Paused and Resume leaves it alone.
void OpenAlBackend::Pause(VoiceId voice) {
    if (!Owns(voice)) return;
    alSourcePause(voice);
    CheckAl("alSourcePause");
}

void OpenAlBackend::Resume(VoiceId voice) {
    // State answers Stopped for an unknown id, so this test covers ownership too. Without it,
    // alSourcePlay would restart a voice that is already playing.
    if (State(voice) != VoiceState::Paused) return;
    alSourcePlay(voice);
    CheckAl("alSourcePlay to resume");
}

// An unknown id and a failed query both read as Stopped, so code waiting for a sound to end does
// not wait for ever.
VoiceState OpenAlBackend::State(VoiceId voice) const {
    if (!Owns(voice)) return VoiceState::Stopped;
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    if (!CheckAl("alGetSourcei(AL_SOURCE_STATE)")) return VoiceState::Stopped;
    switch (state) {
        case AL_INITIAL: return VoiceState::Initial;
        case AL_PLAYING: return VoiceState::Playing;
        case AL_PAUSED: return VoiceState::Paused;
        default: return VoiceState::Stopped;
    }
}

void OpenAlBackend::ForgetClip(std::uint64_t clipId) {
    const auto it = buffers_.find(clipId);
    if (it == buffers_.end()) return;
    alDeleteBuffers(1, &it->second);
    CheckAl("alDeleteBuffers for a released clip");
    buffers_.erase(it);
}

// Moves a loopback device's voices on by mixing and discarding the result. 10000 frames are mixed
// as 4096, 4096 and 1808. The speakers advance in real time by themselves, so there it does
// nothing.
void OpenAlBackend::Advance(std::int64_t frames) {
    if (!render_ || frames <= 0) return;
    scratch_.resize(static_cast<std::size_t>(kAdvanceChunkFrames) * kLoopbackChannels);
    while (frames > 0) {
        const std::int64_t chunk = std::min(frames, kAdvanceChunkFrames);
        render_(device_, scratch_.data(), static_cast<ALCsizei>(chunk));
        frames -= chunk;
    }
    CheckAlc(device_, "alcRenderSamplesSOFT while advancing");
}

// Replaces the contents of out with interleaved stereo: 4410 frames give 8820 floats. On the
// speakers, or for a count of zero or less, out is left empty.
void OpenAlBackend::Render(std::int64_t frames, std::vector<float>& out) {
    out.clear();
    if (!render_ || frames <= 0) return;
    out.resize(static_cast<std::size_t>(frames) * kLoopbackChannels);
    std::int64_t done = 0;
    while (done < frames) {
        const std::int64_t chunk = std::min(frames - done, kAdvanceChunkFrames);
        // The offset counts floats, not frames, hence the channel factor: after 4096 frames the
        // next chunk starts at float 8192.
        render_(device_, out.data() + done * kLoopbackChannels, static_cast<ALCsizei>(chunk));
        done += chunk;
    }
    CheckAlc(device_, "alcRenderSamplesSOFT");
}

}  // namespace engine
