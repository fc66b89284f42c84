/*
 * Limits the mix frame by frame with one gain shared by all channels, which keeps the stereo
 * balance. The gain carries over between Process calls, so consecutive blocks must arrive in
 * order.
 */
#include "engine/audio/MasterLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kUnityWithin = 0.9999;  // -0.001 dB: as good as no reduction

}  // namespace

MasterLimiter::MasterLimiter(int sampleRate, int channels, float ceiling, double releaseSeconds)
    : ceiling_(std::clamp(ceiling, 0.01f, 1.f)), channels_(std::max(1, channels)) {
    const double frames = std::max(1.0, releaseSeconds * std::max(1, sampleRate));
    // At 44100 Hz and 0.25 s this is 11025 frames, so each closes about 0.009 % of the remaining
    // gap.
    release_ = 1.0 - std::exp(-1.0 / frames);
}

void MasterLimiter::Reset() {
    gain_ = 1.0;
    peakIn_ = 0.f;
    limitedFrames_ = 0;
}

void MasterLimiter::Process(std::span<float> interleaved) {
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels_);
    float* sample = interleaved.data();
    for (std::size_t f = 0; f < frames; ++f, sample += channels_) {
        float peak = 0.f;
        for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::fabs(sample[c]));
        peakIn_ = std::max(peakIn_, peak);
        // Recover towards unity, but never so far that this frame would pass the ceiling.
        if (gain_ < 1.0) {
            gain_ += (1.0 - gain_) * release_;
            if (gain_ > kUnityWithin) gain_ = 1.0;  // the approach never quite arrives
        }
        // With a ceiling of 0.891, a peak of 1.782 sets the gain to 0.5 in the same frame.
        if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
        if (gain_ >= 1.0) continue;
        ++limitedFrames_;
        const auto g = static_cast<float>(gain_);
        // The clamp catches float rounding that could land a hair above the ceiling.
        for (int c = 0; c < channels_; ++c) sample[c] = std::clamp(sample[c] * g, -ceiling_, ceiling_);
    }
}

}  // namespace engine
