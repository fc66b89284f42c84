#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioBackend;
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

    /// Mixes the next `frames` frames and returns them: real samples from the loopback device,
    /// silence of that length from the null output (its voices move on all the same), nothing
    /// from the speakers, whose mix goes to the sound card.
    AudioRender RenderLoopback(std::int64_t frames);
    /// Moves the mix on by this many seconds without reading it (loopback and null outputs);
    /// fractions of a frame are carried to the next call.
    void Advance(double seconds);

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
    double pendingFrames_ = 0.0;  // fraction of a frame not yet advanced
    bool current_ = false;
};

}  // namespace engine
