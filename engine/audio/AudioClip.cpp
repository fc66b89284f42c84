/*
 * Builds immutable 16-bit PCM clips from copied, adopted or float samples. Each factory runs
 * FormatProblem first and, on a problem, logs it under the clip's name and returns null, so
 * callers must check the result. Each clip takes a process-wide id, which its destructor uses to
 * have the current audio device drop what it holds for that clip.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kFullScale16 = 32767.f;  // symmetric, so -1 and 1 map to the same magnitude

std::uint64_t NextClipId() {
    static std::atomic<std::uint64_t> next{1};
    // The atomic counter gives distinct ids even when clips are made on several threads. It starts
    // at 1 and ids of destroyed clips are not handed out again.
    return next.fetch_add(1);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate), id_(NextClipId()) {}

AudioClip::~AudioClip() {
    // A clip may be destroyed when there is no current device; then there is nothing to tell.
    if (AudioDevice* device = AudioDevice::Current()) device->ForgetClip(id_);
}

std::string AudioClip::FormatProblem(std::size_t sampleCount, int channels, int sampleRate) {
    // Channels are checked first because the remainder below divides by them.
    if (channels != 1 && channels != 2) return fmt::format("channels is {}, expected 1 or 2", channels);
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) {
        return fmt::format("sample rate is {} Hz, expected {}..{}", sampleRate, kMinSampleRate, kMaxSampleRate);
    }
    if (sampleCount == 0) return "it has no samples";
    // Samples are counted across channels, so 5 samples in stereo would leave half a frame.
    if (sampleCount % static_cast<std::size_t>(channels) != 0) {
        return fmt::format("{} samples are not a whole number of {}-channel frames", sampleCount, channels);
    }
    return {};
}

std::shared_ptr<const AudioClip> AudioClip::FromPcm16(std::string name, std::span<const std::int16_t> interleaved,
                                                      int channels, int sampleRate) {
    // Checked before the copy, so rejected input costs no allocation; AdoptPcm16 checks again for
    // its direct callers.
    if (std::string problem = FormatProblem(interleaved.size(), channels, sampleRate); !problem.empty()) {
        Log::Errorf("audio clip \"{}\": {}", name, problem);
        return nullptr;
    }
    return AdoptPcm16(std::move(name), std::vector<std::int16_t>(interleaved.begin(), interleaved.end()), channels,
                      sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::AdoptPcm16(std::string name, std::vector<std::int16_t> interleaved,
                                                       int channels, int sampleRate) {
    if (std::string problem = FormatProblem(interleaved.size(), channels, sampleRate); !problem.empty()) {
        Log::Errorf("audio clip \"{}\": {}", name, problem);
        return nullptr;
    }
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(interleaved), channels, sampleRate));
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, std::span<const float> interleaved, int channels,
                                                      int sampleRate) {
    if (std::string problem = FormatProblem(interleaved.size(), channels, sampleRate); !problem.empty()) {
        Log::Errorf("audio clip \"{}\": {}", name, problem);
        return nullptr;
    }
    std::vector<std::int16_t> samples(interleaved.size());
    for (std::size_t i = 0; i < interleaved.size(); ++i) {
        const float x = interleaved[i];
        // One NaN or infinity rejects the whole clip. Clamping would let a NaN through, and
        // converting it to an integer is undefined.
        if (!std::isfinite(x)) {
            Log::Errorf("audio clip \"{}\": sample {} is not a finite number", name, i);
            return nullptr;
        }
        // Rounded half away from zero, without a library call: clips run to millions of samples.
        const float scaled = std::clamp(x, -1.f, 1.f) * kFullScale16;
        // The cast truncates toward zero, so the half carries the sample's sign: 0.5 scales to
        // 16383.5 and becomes 16384, -0.5 becomes -16384. Full scale gives 32767.5, which
        // truncates to 32767 and still fits.
        samples[i] = static_cast<std::int16_t>(scaled + std::copysign(0.5f, scaled));
    }
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, sampleRate));
}

}  // namespace engine
