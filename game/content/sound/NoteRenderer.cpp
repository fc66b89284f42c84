/*
 * Turns one note or chord into samples by adding an instrument's layers into a single buffer.
 * Render sizes and clears the buffer with Length and picks a seed per layer; RenderLayer then
 * works in short blocks through oscillators, formants for a voice, the layer's filter, the
 * envelope and, last, the drive. The free functions give pitch, cutoff and formants at a time in
 * seconds from the layer's own start. Length and RenderLayer must derive start and envelope the
 * same way, or a layer would write past the buffer's end.
 */
#include "game/content/sound/NoteRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "game/content/sound/Envelope.h"
#include "game/content/sound/Oscillator.h"
#include "game/content/sound/StateVariableFilter.h"

namespace content::sound {
namespace {

// Each formant of the voice is a band of this width around its centre, and the higher ones are
// quieter, as in a human voice.
constexpr std::array<float, 3> kFormantBandwidths = {90.f, 110.f, 170.f};  // Hz
constexpr std::array<float, 3> kFormantGains = {1.f, 0.6f, 0.35f};
constexpr float kVoiceBreath = 0.04f;  // noise mixed into the voice's source, for breath

// Runs from 0 to 1 as u does; a curve above 1 covers more ground early, so u 0.5 with curve 2
// gives 1 - 0.25 = 0.75. The clamp holds the end value once the movement's time is over and keeps
// the base of the power from going negative.
float Shape(float u, float curve) {
    u = std::clamp(u, 0.f, 1.f);
    return 1.f - std::pow(1.f - u, curve);
}

// Offset of the pitch in semitones at time t.
float PitchOffset(const LayerDef& layer, float t) {
    float semitones = 0.f;
    if (layer.sweep.semitones != 0.f) {
        const float u = layer.sweep.time > 0.f ? t / layer.sweep.time : 1.f;
        semitones += layer.sweep.semitones * Shape(u, layer.sweep.curve);
    }
    // The sine is timed from the end of the delay, so vibrato enters at 0 and the pitch does not
    // jump.
    if (layer.vibrato.depth != 0.f && t > layer.vibrato.delay) {
        semitones += layer.vibrato.depth *
                     std::sin(2.f * std::numbers::pi_v<float> * layer.vibrato.rate * (t - layer.vibrato.delay));
    }
    return semitones;
}

float Cutoff(const FilterDef& filter, float t) {
    if (filter.time <= 0.f || filter.cutoffEnd == filter.cutoff) return filter.cutoff;
    // Cutoffs move evenly in pitch, as the ear hears them.
    const float u = Shape(t / filter.time, filter.curve);
    // Equal steps of u multiply the cutoff by equal factors: from 200 to 800 Hz, u 0.5 gives 400,
    // not 500. Both cutoffs must be above 0 for the ratio to work.
    return filter.cutoff * std::pow(filter.cutoffEnd / filter.cutoff, u);
}

std::array<float, 3> Formants(const std::vector<VowelKey>& keys, float t) {
    if (keys.empty()) return {500.f, 1500.f, 2500.f};
    if (t <= keys.front().time) return keys.front().formants;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t < keys[i].time) {
            const VowelKey& a = keys[i - 1];
            const VowelKey& b = keys[i];
            const float span = b.time - a.time;
            const float u = span > 0.f ? (t - a.time) / span : 1.f;
            // Eases in and out, so the formants do not change speed abruptly at a key: u 0.25
            // becomes about 0.156.
            const float smooth = u * u * (3.f - 2.f * u);
            std::array<float, 3> f{};
            for (int k = 0; k < 3; ++k) f[k] = a.formants[k] + (b.formants[k] - a.formants[k]) * smooth;
            return f;
        }
    }
    return keys.back().formants;
}

// A gentle saturation that keeps full scale at full scale.
float Saturate(float x, float drive) {
    const float g = 1.f + drive;
    auto soft = [](float v) {
        v = std::clamp(v, -3.f, 3.f);
        return v * (27.f + v * v) / (27.f + 9.f * v * v);
    };
    // Dividing by the curve's value at g brings an input of 1 back to 1; with drive 1, an input of
    // 0.5 comes out near 0.79.
    return soft(x * g) / soft(g);
}

}  // namespace

// The instrument is kept by reference and must outlive the renderer.
NoteRenderer::NoteRenderer(const InstrumentDef& instrument, int sampleRate, std::uint32_t seed)
    : instrument_(instrument), sampleRate_(sampleRate), seed_(seed) {}

std::int64_t NoteRenderer::LayerStart(const LayerDef& layer) const {
    return std::lround(layer.start * static_cast<float>(sampleRate_));
}

std::int64_t NoteRenderer::LayerGate(const LayerDef& layer, std::int64_t gateFrames) const {
    // A length of 0 or more replaces the note's gate. Otherwise the layer gets what is left of the
    // gate after its start, but at least one frame: starting at 1200 in a gate of 1000 gives 1.
    if (layer.length >= 0.f) return std::lround(layer.length * static_cast<float>(sampleRate_));
    return std::max<std::int64_t>(gateFrames - LayerStart(layer), 1);
}

std::int64_t NoteRenderer::Length(std::int64_t gateFrames) const {
    std::int64_t length = 0;
    for (const LayerDef& layer : instrument_.layers) {
        const Envelope envelope(layer.envelope, LayerGate(layer, gateFrames), sampleRate_);
        length = std::max(length, LayerStart(layer) + envelope.totalFrames());
    }
    return length;
}

void NoteRenderer::Render(std::span<const float> frequencies, std::int64_t gateFrames, std::vector<float>& out) const {
    out.assign(static_cast<std::size_t>(Length(gateFrames)), 0.f);
    for (std::size_t i = 0; i < instrument_.layers.size(); ++i) {
        const LayerDef& layer = instrument_.layers[i];
        // A layer's own nonzero seed wins over the renderer's. Otherwise the layer's index is
        // mixed in so that two noise layers of one instrument differ; unsigned overflow simply
        // wraps.
        const std::uint32_t seed = layer.seed != 0 ? layer.seed : seed_ * 2654435761u + static_cast<std::uint32_t>(i) * 40503u + 1u;
        RenderLayer(layer, seed, frequencies, gateFrames, out);
    }
}

void NoteRenderer::RenderLayer(const LayerDef& layer, std::uint32_t seed, std::span<const float> frequencies,
                               std::int64_t gateFrames, std::vector<float>& out) const {
    const float rate = static_cast<float>(sampleRate_);
    const std::int64_t start = LayerStart(layer);
    const Envelope envelope(layer.envelope, LayerGate(layer, gateFrames), sampleRate_);
    const std::int64_t total = envelope.totalFrames();

    // A fixed pitch, or noise, does not follow the chord: it sounds once, as loud as the chord's notes together.
    const bool followsNotes = layer.frequency <= 0.f && layer.wave != Waveform::Noise;
    const float detune = std::exp2(layer.detune / 1200.f);
    std::vector<float> bases;
    std::vector<Oscillator> oscillators;
    if (followsNotes) {
        for (std::size_t k = 0; k < frequencies.size(); ++k) {
            bases.push_back(frequencies[k] * layer.ratio * detune);
            oscillators.emplace_back(layer.wave, layer.pulseWidth, seed + static_cast<std::uint32_t>(k) * 7919u);
        }
    } else {
        bases.push_back(layer.frequency * detune);
        oscillators.emplace_back(layer.wave, layer.pulseWidth, seed);
    }
    const float gain = layer.gain * (followsNotes ? 1.f : static_cast<float>(frequencies.size()));
    Oscillator breath(Waveform::Noise, 0.5f, seed ^ 0x5bd1e995u);
    StateVariableFilter filter(layer.filter.type);
    std::array<StateVariableFilter, 3> formants{StateVariableFilter(FilterType::Bandpass),
                                                StateVariableFilter(FilterType::Bandpass),
                                                StateVariableFilter(FilterType::Bandpass)};
    const bool voice = layer.wave == Waveform::Voice;
    const bool filtered = layer.filter.type != FilterType::None;
    const bool pitchMoves = layer.sweep.semitones != 0.f || layer.vibrato.depth != 0.f;
    const bool cutoffMoves = layer.filter.time > 0.f && layer.filter.cutoffEnd != layer.filter.cutoff;

    float pitch = 1.f;
    float* dst = out.data() + start;
    std::array<float, kControlFrames> signal{};
    std::array<float, kControlFrames> voiceSignal{};
    std::array<float, kControlFrames> breathSignal{};
    std::array<std::array<float, kControlFrames>, 3> bands{};
    for (std::int64_t block = 0; block < total; block += kControlFrames) {
        const float t = static_cast<float>(block) / rate;
        const auto count = static_cast<int>(std::min<std::int64_t>(kControlFrames, total - block));
        // The pitch factor is already divided by the sample rate, so a base in Hz times this is
        // cycles per sample, as Fill expects. A steady pitch is worked out once, in the first
        // block.
        if (block == 0 || pitchMoves) pitch = std::exp2(PitchOffset(layer, t) / 12.f) / rate;
        if (filtered && (block == 0 || cutoffMoves)) filter.Tune(Cutoff(layer.filter, t), layer.filter.resonance, sampleRate_);
        // The first oscillator overwrites the last block's signal and the others are added to it,
        // so there must be at least one.
        oscillators[0].Fill(signal.data(), count, bases[0] * pitch);
        for (std::size_t k = 1; k < oscillators.size(); ++k) {
            oscillators[k].Fill(voiceSignal.data(), count, bases[k] * pitch);
            for (int n = 0; n < count; ++n) signal[n] += voiceSignal[n];
        }
        if (voice) {
            if (block == 0 || t <= layer.vowels.back().time) {
                const std::array<float, 3> f = Formants(layer.vowels, t);
                // Centre over bandwidth gives the filter's resonance: 500 Hz with a width of 90 Hz
                // is about 5.6.
                for (int k = 0; k < 3; ++k) formants[k].Tune(f[k], f[k] / kFormantBandwidths[k], sampleRate_);
            }
            breath.Fill(breathSignal.data(), count, 0.f);
            for (int n = 0; n < count; ++n) signal[n] += kVoiceBreath * breathSignal[n];
            for (int k = 0; k < 3; ++k) formants[k].Process(signal.data(), bands[k].data(), count);
            for (int n = 0; n < count; ++n) {
                signal[n] = kFormantGains[0] * bands[0][n] + kFormantGains[1] * bands[1][n] + kFormantGains[2] * bands[2][n];
            }
        }
        if (filtered) filter.Process(signal.data(), count);
        // The level runs straight between the block's two ends, and the next block starts where
        // this one stops. LevelAt is 0 at total, so the last block, which may be shorter, fades to
        // 0.
        const float level0 = envelope.LevelAt(block) * gain;
        const float step = (envelope.LevelAt(block + count) * gain - level0) / static_cast<float>(count);
        float* at = dst + block;
        if (layer.drive > 0.f) {
            // Drive comes after the envelope, so loud parts of a note saturate more than its tail.
            for (int n = 0; n < count; ++n) at[n] += Saturate(signal[n] * (level0 + step * n), layer.drive);
        } else {
            for (int n = 0; n < count; ++n) at[n] += signal[n] * (level0 + step * n);
        }
    }
}

}  // namespace content::sound
