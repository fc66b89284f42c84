#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioPart.h"
#include "engine/audio/MasterLimiter.h"

namespace engine {

class AudioBackend;
class AudioSink;
class World;

/// Where the mix goes.
enum class AudioOutput : std::uint8_t {
    Speakers,  // the system's default sound device, in real time (windowed play)
    Loopback,  // OpenAL's loopback device: mixed only when asked (headless runs, tests)
    Null,      // nothing is mixed; voices still keep time (no device, or none wanted)
};

/// "speakers", "loopback" or "null".
std::string_view AudioOutputName(AudioOutput output);

/// Samples read back from the mix.
struct AudioRender {
    std::vector<float> samples;  // interleaved, `channels` per frame, full scale is 1
    int channels = 0;
    int sampleRate = 0;
    AudioOutput output = AudioOutput::Null;  // Loopback: a real mix; Null: silence; Speakers: empty
};

/// The open audio output: OpenAL speakers or loopback, or the silent null output. AudioSources
/// play through the current device; clips are uploaded to it as they are first played. One
/// device is open at a time, on the main thread.
class AudioDevice {
public:
    static constexpr int kLoopbackSampleRate = 44100;  // Hz

    /// Opens the requested output. Without a sound device, Speakers falls back to the null
    /// output with one info line and no error; without OpenAL's loopback extension, Loopback
    /// does the same. While another device is open the request is refused with one error: this
    /// one is then a null output that never becomes current.
    explicit AudioDevice(AudioOutput requested);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// The open device, or nullptr when none is.
    static AudioDevice* Current();
    /// Hooks the frame's audio work into a world (once per world): at the end of every frame
    /// the current device advances by the unscaled frame time, so that headless and null voices
    /// keep game time. Speakers keep their own clock and ignore it.
    static void InstallFrameHook(World& world);

    /// The output that is actually open.
    AudioOutput output() const { return output_; }
    /// The output that was asked for.
    AudioOutput requested() const { return requested_; }
    /// The device's name as the system reports it ("null output" for the null output).
    const std::string& deviceName() const { return deviceName_; }
    /// Frames per second of the mix.
    int sampleRate() const;

    /// Mixes the next `frames` frames and returns them through the master stage: real samples
    /// from the loopback device, silence of that length from the null output (its voices move on
    /// all the same), nothing from the speakers, whose mix goes to the sound card.
    AudioRender RenderLoopback(std::int64_t frames);
    /// Moves the mix on by this many seconds (loopback and null outputs); fractions of a frame
    /// are carried to the next call. With sinks attached the frames are mixed through the master
    /// stage and handed to every sink, so a recording holds exactly the game's frames.
    void Advance(double seconds);

    /// Hands every block mixed from now on to this sink too (not owned; remove it before it
    /// goes). The speakers' own mix cannot be read back: a sink on them receives nothing.
    void AddSink(AudioSink* sink);
    void RemoveSink(AudioSink* sink);
    /// Only the parts in this set are heard from now on (bit 1 << part for each); every part is
    /// by default. A source follows it from its next Play or volume change.
    void HearOnly(unsigned parts) { heardParts_ = parts; }
    bool Hears(AudioPart part) const { return (heardParts_ >> static_cast<unsigned>(part)) & 1u; }

    /// The last stage of the mix read back from this device (the speakers use the sound
    /// library's own limiter).
    MasterLimiter& master() { return master_; }

    /// Plumbing for AudioSource and AudioClip: the mixer, this device's run-wide number, and
    /// the release of a clip's uploaded copy.
    AudioBackend& backend() { return *backend_; }
    std::uint64_t serial() const { return serial_; }
    void ForgetClip(std::uint64_t clipId);

private:
    std::unique_ptr<AudioBackend> backend_;
    AudioOutput requested_;
    AudioOutput output_ = AudioOutput::Null;
    std::string deviceName_;
    std::uint64_t serial_;
    MasterLimiter master_{kLoopbackSampleRate, 2};
    std::vector<AudioSink*> sinks_;
    std::vector<float> block_;    // the frames mixed for the sinks
    double pendingFrames_ = 0.0;  // fraction of a frame not yet advanced
    bool current_ = false;
    unsigned heardParts_ = ~0u;
};

}  // namespace engine
