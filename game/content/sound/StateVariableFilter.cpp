/*
 * Filters blocks of samples with one two-pole section that yields low, high or band output. Tune
 * must run before the first Process: it turns cutoff and resonance into the coefficients of one
 * linear step, and until then these are zero. Process picks the Run for the filter's type, and Run
 * carries the two states from block to block, so a signal may be split across calls.
 */
#include "game/content/sound/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::sound {
namespace {

constexpr float kMaxCutoffFraction = 0.45f;  // of the sample rate: the form gets unstable near Nyquist
constexpr float kMinCutoff = 10.f;           // Hz

}  // namespace

void StateVariableFilter::Tune(float cutoff, float resonance, int sampleRate) {
    // At 44100 Hz the upper limit is 19845 Hz, where the tangent below is still finite.
    const float fc = std::clamp(cutoff, kMinCutoff, kMaxCutoffFraction * static_cast<float>(sampleRate));
    const float g = std::tan(std::numbers::pi_v<float> * fc / static_cast<float>(sampleRate));
    // Raising the resonance to 0.1 caps k_ at 10 and avoids dividing by zero.
    k_ = 1.f / std::max(resonance, 0.1f);
    const float a1 = 1.f / (1.f + g * (g + k_));
    const float a2 = g * a1;
    const float a3 = g * a2;
    // v1 = a1 ic1 + a2 (x - ic2), v2 = ic2 + a2 ic1 + a3 (x - ic2); the states become 2 v - ic.
    s11_ = 2.f * a1 - 1.f;
    s12_ = -2.f * a2;
    in1_ = 2.f * a2;
    s21_ = 2.f * a2;
    s22_ = 1.f - 2.f * a3;
    in2_ = 2.f * a3;
}

template <FilterType type>
void StateVariableFilter::Run(const float* in, float* out, int count) {
    float ic1 = ic1_, ic2 = ic2_;
    for (int i = 0; i < count; ++i) {
        const float x = in[i];
        const float next1 = s11_ * ic1 + (s12_ * ic2 + in1_ * x);
        const float next2 = s21_ * ic1 + (s22_ * ic2 + in2_ * x);
        // Since next = 2 v - ic, the output is the mean of the old and new state, so this must
        // come before the states are overwritten.
        const float v1 = 0.5f * (next1 + ic1);  // band
        const float v2 = 0.5f * (next2 + ic2);  // low
        ic1 = next1;
        ic2 = next2;
        if constexpr (type == FilterType::Lowpass) {
            out[i] = v2;
        } else if constexpr (type == FilterType::Highpass) {
            out[i] = x - k_ * v1 - v2;
        } else if constexpr (type == FilterType::Bandpass) {
            out[i] = k_ * v1;
        } else {
            out[i] = x;
        }
    }
    ic1_ = ic1;
    ic2_ = ic2;
}

void StateVariableFilter::Process(float* samples, int count) { Process(samples, samples, count); }

void StateVariableFilter::Process(const float* in, float* out, int count) {
    switch (type_) {
        case FilterType::Lowpass: Run<FilterType::Lowpass>(in, out, count); break;
        case FilterType::Highpass: Run<FilterType::Highpass>(in, out, count); break;
        case FilterType::Bandpass: Run<FilterType::Bandpass>(in, out, count); break;
        case FilterType::None: Run<FilterType::None>(in, out, count); break;
    }
}

}  // namespace content::sound
