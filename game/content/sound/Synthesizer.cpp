#include "game/content/sound/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <tuple>

#include "game/content/sound/NoteRenderer.h"

namespace content::sound {
namespace {

constexpr float kEchoFloor = 0.002f;       // echoes quieter than this (relative) are not rendered
constexpr int kMaxEchoRepeats = 32;
constexpr double kEndFadeSeconds = 0.004;  // one-shots are faded out over their last moments

std::uint32_t NameSeed(const std::string& name, std::size_t instrument) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    h ^= static_cast<std::uint32_t>(instrument) + 0x9E3779B9u;
    h *= 16777619u;
    return h ? h : 1u;
}

int EchoRepeats(const EchoDef& echo) {
    if (echo.delay <= 0.f || echo.mix <= 0.f) return 0;
    int repeats = 1;
    float level = echo.mix;
    while (repeats < kMaxEchoRepeats && std::fabs(level * echo.feedback) >= kEchoFloor) {
        level *= echo.feedback;
        ++repeats;
    }
    return repeats;
}

// How loud a mono signal goes into each channel of the mix.
struct ChannelGains {
    int channels = 1;
    float left = 1.f;   // or the only channel
    float right = 0.f;
};

ChannelGains Scaled(ChannelGains gains, float by) {
    gains.left *= by;
    gains.right *= by;
    return gains;
}

// Adds a mono `source` into the interleaved `out` at frame `offset`; a loop wraps what passes
// its end to its start.
void Place(const std::vector<float>& source, ChannelGains gains, std::int64_t offset, bool wrap, std::vector<float>& out) {
    const auto length = static_cast<std::int64_t>(out.size()) / gains.channels;
    const auto count = static_cast<std::int64_t>(source.size());
    std::int64_t done = 0;
    std::int64_t at = wrap ? ((offset % length) + length) % length : offset;
    while (done < count) {
        if (at >= length) {
            if (!wrap) return;
            at = 0;
        }
        const std::int64_t run = std::min(count - done, length - at);
        const float* src = source.data() + done;
        if (gains.channels == 1) {
            float* dst = out.data() + at;
            for (std::int64_t i = 0; i < run; ++i) dst[i] += gains.left * src[i];
        } else {
            float* dst = out.data() + at * 2;
            for (std::int64_t i = 0; i < run; ++i) {
                dst[2 * i] += gains.left * src[i];
                dst[2 * i + 1] += gains.right * src[i];
            }
        }
        done += run;
        at += run;
    }
}

// Delayed, fading repeats of the dry track, added to it: a delay line feeding back into itself.
// Around a loop the line runs enough laps for what wraps past the end to have settled.
void ApplyEcho(const EchoDef& echo, int sampleRate, bool wrap, std::vector<float>& track) {
    const int repeats = EchoRepeats(echo);
    if (repeats == 0) return;
    const auto length = static_cast<std::int64_t>(track.size());
    const auto delay = std::max<std::int64_t>(1, std::lround(echo.delay * sampleRate));
    std::vector<float> line(track.size(), 0.f);  // the echoes alone, before the mix
    if (!wrap) {
        for (std::int64_t n = delay; n < length; ++n) line[n] = track[n - delay] + echo.feedback * line[n - delay];
    } else {
        const std::int64_t laps = 1 + (repeats * delay + length - 1) / length;
        const std::int64_t head = std::min(delay, length);  // the frames whose source wraps past the end
        for (std::int64_t lap = 0; lap < laps; ++lap) {
            for (std::int64_t n = 0; n < head; ++n) {
                const std::int64_t from = ((n - delay) % length + length) % length;
                line[n] = track[from] + echo.feedback * line[from];
            }
            for (std::int64_t n = head; n < length; ++n) line[n] = track[n - delay] + echo.feedback * line[n - delay];
        }
    }
    for (std::int64_t n = 0; n < length; ++n) track[n] += echo.mix * line[n];
}

using NoteKey = std::tuple<int, std::vector<std::uint32_t>, std::int64_t>;  // instrument, frequency bits, gate

std::vector<std::uint32_t> Bits(const std::vector<float>& frequencies) {
    std::vector<std::uint32_t> bits(frequencies.size());
    std::memcpy(bits.data(), frequencies.data(), frequencies.size() * sizeof(float));
    return bits;
}

}  // namespace

RenderedSound Synthesizer::Render(const SoundDef& def) {
    RenderedSound result;
    result.name = def.name;
    result.channels = def.channels;
    result.sampleRate = def.sampleRate;
    result.loop = def.loop;

    std::vector<NoteRenderer> renderers;
    renderers.reserve(def.instruments.size());
    for (std::size_t i = 0; i < def.instruments.size(); ++i) {
        renderers.emplace_back(def.instruments[i], def.sampleRate, NameSeed(def.name, i));
    }
    // Every distinct note of an instrument is rendered once and placed wherever it is played.
    std::map<NoteKey, std::vector<std::size_t>> plays;
    for (std::size_t n = 0; n < def.notes.size(); ++n) {
        const NoteEvent& e = def.notes[n];
        plays[NoteKey{e.instrument, Bits(e.frequencies), e.gateFrames}].push_back(n);
    }

    // The clip's length: a loop's own, or until the last note and its echoes have died away.
    std::int64_t length = def.loopFrames;
    if (!def.loop) {
        length = 0;
        for (const NoteEvent& e : def.notes) {
            const EchoDef& echo = def.instruments[e.instrument].echo;
            const std::int64_t tail = EchoRepeats(echo) * static_cast<std::int64_t>(std::lround(echo.delay * def.sampleRate));
            length = std::max(length, e.startFrame + renderers[e.instrument].Length(e.gateFrames) + tail);
        }
    }
    if (length <= 0) return result;

    std::vector<float> mix(static_cast<std::size_t>(length) * def.channels, 0.f);
    std::vector<float> track;  // an echoing instrument's notes, before its echo
    std::vector<float> note;
    auto group = plays.begin();  // keys are ordered by instrument first
    for (std::size_t i = 0; i < def.instruments.size(); ++i) {
        const InstrumentDef& instrument = def.instruments[i];
        ChannelGains gains{def.channels, instrument.gain, 0.f};
        if (def.channels == 2) {
            // Constant-power panning: the centre is 3 dB down on each side.
            const float angle = (std::clamp(instrument.pan, -1.f, 1.f) + 1.f) * std::numbers::pi_v<float> / 4.f;
            gains.left = instrument.gain * std::cos(angle);
            gains.right = instrument.gain * std::sin(angle);
        }
        auto playsThisOne = [&] { return group != plays.end() && std::get<0>(group->first) == static_cast<int>(i); };
        if (!playsThisOne()) continue;
        const bool echoes = EchoRepeats(instrument.echo) > 0;
        if (echoes) track.assign(static_cast<std::size_t>(length), 0.f);
        for (; playsThisOne(); ++group) {
            const NoteEvent& first = def.notes[group->second.front()];
            renderers[i].Render(first.frequencies, first.gateFrames, note);
            for (std::size_t n : group->second) {
                const NoteEvent& e = def.notes[n];
                if (echoes) {
                    Place(note, ChannelGains{1, e.velocity, 0.f}, e.startFrame, def.loop, track);
                } else {
                    Place(note, Scaled(gains, e.velocity), e.startFrame, def.loop, mix);
                }
            }
        }
        if (!echoes) continue;
        ApplyEcho(instrument.echo, def.sampleRate, def.loop, track);
        Place(track, gains, 0, def.loop, mix);
    }

    if (def.loop) {
        // Taken out around the circle, an average offset can't thump when the loop starts or stops.
        for (int c = 0; c < def.channels; ++c) {
            double sum = 0.0;
            for (std::int64_t f = 0; f < length; ++f) sum += mix[f * def.channels + c];
            const auto mean = static_cast<float>(sum / static_cast<double>(length));
            for (std::int64_t f = 0; f < length; ++f) mix[f * def.channels + c] -= mean;
        }
    } else {
        const auto fade = std::min<std::int64_t>(length, std::lround(kEndFadeSeconds * def.sampleRate));
        for (std::int64_t k = 0; k < fade; ++k) {
            const float g = static_cast<float>(k) / static_cast<float>(fade);
            for (int c = 0; c < def.channels; ++c) mix[(length - 1 - k) * def.channels + c] *= g;
        }
    }
    float loudest = 0.f;
    for (float x : mix) loudest = std::max(loudest, std::fabs(x));
    if (loudest > 0.f) {
        const float scale = def.peak / loudest;
        for (float& x : mix) x *= scale;
    }
    result.samples = std::move(mix);
    return result;
}

}  // namespace content::sound
