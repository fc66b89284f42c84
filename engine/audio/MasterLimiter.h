#pragma once

#include <span>

namespace engine {

/// The last stage of the mix before it is heard: a peak limiter that keeps every sample within
/// a ceiling below full scale. A frame louder than the ceiling is turned down at once (no
/// sample ever passes the ceiling, so a busy fight never clips); the gain then recovers
/// smoothly over the release time. Frames below the ceiling pass untouched while no
/// reduction is pending, so a quiet mix is the plain sum of its voices.
class MasterLimiter {
public:
    static constexpr float kCeiling = 0.891f;          // -1 dBFS
    static constexpr double kReleaseSeconds = 0.25;     // time for the gain to recover ~63 %

    MasterLimiter(int sampleRate, int channels, float ceiling = kCeiling, double releaseSeconds = kReleaseSeconds);

    /// Limits interleaved samples in place (channels() per frame; a partial frame at the end is
    /// left out).
    void Process(std::span<float> interleaved);
    /// Back to no reduction.
    void Reset();

    float ceiling() const { return ceiling_; }
    int channels() const { return channels_; }
    /// The gain applied to the last frame, 1 when nothing was held back.
    float gain() const { return static_cast<float>(gain_); }
    /// The loudest sample seen before limiting since the start (or the last Reset).
    float peakIn() const { return peakIn_; }
    /// Frames that were turned down since the start (or the last Reset).
    long long limitedFrames() const { return limitedFrames_; }

private:
    float ceiling_;
    int channels_;
    double release_;  // per-frame share of the way back to unity gain
    double gain_ = 1.0;  // double: the last steps back to unity are below a float's resolution
    float peakIn_ = 0.f;
    long long limitedFrames_ = 0;
};

}  // namespace engine
