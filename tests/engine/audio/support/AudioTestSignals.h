#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace audio_test {

constexpr int kRate = 44100;  // Hz, the clips' and the loopback mix's rate

// A sine tone of `seconds`, mono, or stereo with the right channel silent.
inline std::shared_ptr<const engine::AudioClip> Tone(double hz, double seconds, float amplitude = 0.5f,
                                                     int channels = 1) {
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> samples(frames * channels, 0.f);
    for (std::size_t i = 0; i < frames; ++i) {
        samples[i * channels] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kRate));
    }
    return engine::AudioClip::FromFloat("tone", samples, channels, kRate);
}

// One channel of a render, skipping its first `skip` frames (the mixer ramps gains in).
inline std::vector<float> Channel(const engine::AudioRender& r, int channel, std::size_t skip = 0) {
    std::vector<float> out;
    if (r.channels == 0) return out;
    for (std::size_t f = skip; f * r.channels < r.samples.size(); ++f) out.push_back(r.samples[f * r.channels + channel]);
    return out;
}

inline float Peak(const std::vector<float>& s) {
    float peak = 0.f;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    return peak;
}

inline double Rms(const std::vector<float>& s) {
    if (s.empty()) return 0.0;
    double sum = 0.0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return std::sqrt(sum / s.size());
}

// The frequency of a steady tone from its rising zero crossings.
inline double ToneFrequency(const std::vector<float>& s, int rate) {
    int first = -1, last = -1, crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i - 1] < 0.f && s[i] >= 0.f) {
            if (first < 0) first = static_cast<int>(i);
            last = static_cast<int>(i);
            ++crossings;
        }
    }
    if (crossings < 2) return 0.0;
    return static_cast<double>(crossings - 1) * rate / (last - first);
}

}  // namespace audio_test
