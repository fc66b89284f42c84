/*
 * Produces waveform samples from a phase that runs from 0 to 1 per cycle, or noise from a shifting
 * 32-bit state. Fill picks up the phase where the last call left it, so consecutive blocks join
 * without a break. Waveforms that jump are corrected with PolyBlep around their edges; the sine
 * reads a shared table.
 */
#include "game/content/sound/Oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace content::sound {
namespace {

constexpr int kSineTableSize = 4096;  // entries per cycle; linear interpolation between them

// The extra last entry lets interpolation read index + 1 at the end of the cycle. The static is
// built on first use, and C++ makes other threads wait until it is done.
const std::array<float, kSineTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> t{};
        for (int i = 0; i <= kSineTableSize; ++i) {
            t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSineTableSize));
        }
        return t;
    }();
    return table;
}

float TableSine(const std::array<float, kSineTableSize + 1>& table, float phase) {
    const float position = phase * kSineTableSize;
    const int index = std::min(static_cast<int>(position), kSineTableSize - 1);
    const float frac = position - static_cast<float>(index);
    return table[index] + (table[index + 1] - table[index]) * frac;
}

// The correction that rounds off a jump of 2 at phase 0 over one sample on either side.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.f;
    }
    if (t > 1.f - dt) {
        t = (t - 1.f) / dt;
        return t * t + t + t + 1.f;
    }
    return 0.f;
}

// One subtraction is enough because the steps and offsets Fill adds are below 1.
float Wrap(float phase) { return phase >= 1.f ? phase - 1.f : phase; }

}  // namespace

// xorshift can never leave 0, so a zero seed is replaced.
Oscillator::Oscillator(Waveform wave, float pulseWidth, std::uint32_t seed)
    : wave_(wave), pulseWidth_(std::clamp(pulseWidth, 0.05f, 0.95f)), noise_(seed ? seed : 0x9E3779B9u) {}

float Oscillator::NextNoise() {
    // xorshift32: fast, and the same on every machine.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // The top 24 bits fit a float exactly, giving -1 up to just below 1.
    return static_cast<float>(noise_ >> 8) * (2.f / 16777216.f) - 1.f;
}

void Oscillator::Fill(float* out, int count, float increment) {
    const float dt = std::clamp(increment, 0.f, 0.5f);
    float t = phase_;
    switch (wave_) {
        case Waveform::Sine: {
            const auto& table = SineTable();
            for (int i = 0; i < count; ++i, t = Wrap(t + dt)) out[i] = TableSine(table, t);
            break;
        }
        case Waveform::Triangle:
            for (int i = 0; i < count; ++i, t = Wrap(t + dt)) out[i] = 4.f * std::fabs(t - 0.5f) - 1.f;
            break;
        case Waveform::Saw:
        case Waveform::Voice:
            for (int i = 0; i < count; ++i, t = Wrap(t + dt)) out[i] = 2.f * t - 1.f - PolyBlep(t, dt);
            break;
        case Waveform::Square:
            for (int i = 0; i < count; ++i, t = Wrap(t + dt)) {
                // Shifting t by half a cycle puts the edge at 0.5 where PolyBlep expects it; it is
                // subtracted because that edge falls.
                out[i] = (t < 0.5f ? 1.f : -1.f) + PolyBlep(t, dt) - PolyBlep(Wrap(t + 0.5f), dt);
            }
            break;
        case Waveform::Pulse: {
            const float w = pulseWidth_;
            // Less than half high has an average below 0; taking it out keeps the note centred.
            const float centre = 2.f * w - 1.f;
            for (int i = 0; i < count; ++i, t = Wrap(t + dt)) {
                // With w 0.25 the centre is -0.5, so the levels are 1.5 and -0.5 and average 0.
                out[i] = (t < w ? 1.f : -1.f) + PolyBlep(t, dt) - PolyBlep(Wrap(t + 1.f - w), dt) - centre;
            }
            break;
        }
        case Waveform::Noise:
            for (int i = 0; i < count; ++i) out[i] = NextNoise();
            break;
    }
    phase_ = t;
}

}  // namespace content::sound
