#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sound held in memory as interleaved 16-bit PCM, mono or stereo, at its own sample rate.
/// Clips are shared and immutable once made; the audio device uploads a clip the first time a
/// source plays it and frees its copy when the clip goes away.
class AudioClip {
public:
    static constexpr int kMinSampleRate = 1000;    // Hz
    static constexpr int kMaxSampleRate = 384000;  // Hz

    /// A clip from interleaved 16-bit samples. Null, with one error naming the clip and what
    /// was wrong, for 0 or more than 2 channels, a sample rate outside kMinSampleRate..
    /// kMaxSampleRate, no samples, or a sample count that is not a whole number of frames.
    static std::shared_ptr<const AudioClip> FromPcm16(std::string name, std::span<const std::int16_t> interleaved,
                                                      int channels, int sampleRate);
    /// The same, keeping the samples given rather than copying them.
    static std::shared_ptr<const AudioClip> AdoptPcm16(std::string name, std::vector<std::int16_t> interleaved,
                                                       int channels, int sampleRate);
    /// A clip from interleaved float samples in -1..1; values beyond are clamped to full scale.
    /// Null, with one error, for the cases of FromPcm16 and for a sample that is not finite.
    static std::shared_ptr<const AudioClip> FromFloat(std::string name, std::span<const float> interleaved,
                                                      int channels, int sampleRate);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    /// 1 (mono) or 2 (stereo, left first).
    int channels() const { return channels_; }
    /// Frames per second.
    int sampleRate() const { return sampleRate_; }
    /// Sample frames (one sample per channel each).
    std::int64_t frames() const { return static_cast<std::int64_t>(samples_.size()) / channels_; }
    /// Seconds of sound at pitch 1.
    double length() const { return static_cast<double>(frames()) / sampleRate_; }
    /// The interleaved samples.
    std::span<const std::int16_t> samples() const { return samples_; }
    /// A number no other clip of this run has; the device keys its uploaded copies by it.
    std::uint64_t id() const { return id_; }

private:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);
    /// Empty when the format is usable, else what is wrong with it.
    static std::string FormatProblem(std::size_t sampleCount, int channels, int sampleRate);

    std::string name_;
    std::vector<std::int16_t> samples_;
    int channels_;
    int sampleRate_;
    std::uint64_t id_;
};

}  // namespace engine
