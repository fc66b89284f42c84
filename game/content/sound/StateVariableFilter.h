#pragma once

#include "game/content/sound/SoundDef.h"

namespace content::sound {

/// A resonant two-pole filter (trapezoidal state-variable form): stable while its cutoff moves,
/// which the sweeps of the sounds need. The band-pass output has unit gain at the centre.
class StateVariableFilter {
public:
    explicit StateVariableFilter(FilterType type = FilterType::Lowpass) : type_(type) {}

    /// Sets the cutoff (Hz, kept below the Nyquist limit) and the resonance (Q, at least 0.1).
    void Tune(float cutoff, float resonance, int sampleRate);
    /// Filters `count` samples in place.
    void Process(float* samples, int count);
    /// Filters `count` samples of `in` and writes them to `out`.
    void Process(const float* in, float* out, int count);

private:
    template <FilterType type>
    void Run(const float* in, float* out, int count);

    FilterType type_;
    float k_ = 1.414f;  // 1 / Q
    // The two states step as one linear map of themselves and the input; written out this way
    // each step is two multiply-adds deep instead of five.
    float s11_ = 0.f, s12_ = 0.f, s21_ = 0.f, s22_ = 0.f, in1_ = 0.f, in2_ = 0.f;
    float ic1_ = 0.f, ic2_ = 0.f;
};

}  // namespace content::sound
