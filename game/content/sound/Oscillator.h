#pragma once

#include <cstdint>

#include "game/content/sound/SoundDef.h"

namespace content::sound {

/// A band-limited oscillator (sine from a table; saw, square and pulse with polynomial
/// smoothing of their edges, so high notes do not alias harshly) or white noise from a seeded
/// generator. Same settings, same seed: the same samples, on every run.
class Oscillator {
public:
    Oscillator(Waveform wave, float pulseWidth, std::uint32_t seed);

    /// Writes the next `count` samples, -1..1, advancing by `increment` cycles (frequency /
    /// sample rate) per sample.
    void Fill(float* out, int count, float increment);

private:
    float NextNoise();

    Waveform wave_;
    float pulseWidth_;
    float phase_ = 0.f;  // 0..1
    std::uint32_t noise_;
};

}  // namespace content::sound
