/*
 * Renders short sound descriptions and measures the resulting samples: that they repeat exactly,
 * have the right pitch, wrap around a loop's end and reach the requested peak. Each description
 * passes through SoundDefReader first, so these tests also depend on the reader accepting it. Some
 * then change the parsed definition and render it again, to see the effect of that one setting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/content/sound/SoundDefReader.h"
#include "game/content/sound/Synthesizer.h"

namespace {

using content::sound::RenderedSound;
using content::sound::SoundDef;
using content::sound::SoundDefReader;
using content::sound::Synthesizer;

// Expects the text of a single sound. If reading fails, the test is marked failed and gets an
// empty definition, so it goes on without touching a missing element.
SoundDef Read(const std::string& sound) {
    const content::sound::SoundFileRead read = SoundDefReader::ReadText("{\"sounds\": [" + sound + "]}", "test.json", "test");
    EXPECT_TRUE(read.errors.empty()) << read.errors.front();
    EXPECT_EQ(read.sounds.size(), 1u);
    return read.sounds.empty() ? SoundDef{} : read.sounds.front();
}

// Estimates pitch from upward zero crossings: n crossings span n - 1 whole periods. Crossings at
// samples 100, 200 and 300 at 44100 Hz give 2 * 44100 / 200 = 441 Hz. It suits a plain mono tone,
// and the range must lie within the samples.
double Frequency(const std::vector<float>& s, std::size_t from, std::size_t to, int rate) {
    int first = -1, last = -1, crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        // Zero counts as positive, so a wave that lands exactly on it, as in -0.1, 0, 0.2, is
        // counted once.
        if (s[i - 1] < 0.f && s[i] >= 0.f) {
            if (first < 0) first = static_cast<int>(i);
            last = static_cast<int>(i);
            ++crossings;
        }
    }
    // A single crossing would make last equal first and divide by zero; 0 stands for no measurable
    // pitch.
    return crossings < 2 ? 0.0 : static_cast<double>(crossings - 1) * rate / (last - first);
}

// Everything that has state or chance in it: noise, a voice, a sweep, an echo, a loop.
const char* kBusySound = R"({
  "name": "BUSY", "loop": true, "stereo": true, "tempo": 120,
  "instruments": {
    "hiss": {"layers": [{"wave": "noise", "filter": {"type": "bandpass", "cutoff": 900, "cutoffEnd": 3000, "time": 0.2},
                         "envelope": {"decay": 0.2, "sustain": 0}}], "pan": -0.5},
    "singer": {"echo": {"delay": 0.3, "feedback": 0.4, "mix": 0.3}, "pan": 0.4,
               "layers": [{"wave": "voice", "vibrato": {"rate": 5, "depth": 0.2},
                           "vowels": [{"at": 0, "vowel": "a"}, {"at": 0.3, "vowel": "i"}],
                           "envelope": {"attack": 0.05, "sustain": 0.8, "release": 0.3}}]}
  },
  "patterns": {"p": {"lines": [{"instrument": "hiss", "steps": "x . X . x . X ."},
                               {"instrument": "singer", "steps": "C3+G3 - - - E3 - - -"}]}},
  "arrangement": [["p"], ["p@3"]]
})";

TEST(Synthesizer, TheSameDescriptionGivesTheSameSamplesAndAnotherSeedOthers) {
    const SoundDef def = Read(kBusySound);
    const RenderedSound a = Synthesizer::Render(def);
    const RenderedSound b = Synthesizer::Render(def);
    ASSERT_FALSE(a.samples.empty());
    // Exact equality, without tolerance: the bank cache tests compare separately built banks
    // sample by sample and need this.
    EXPECT_EQ(a.samples, b.samples);

    SoundDef reseeded = def;
    // The first instrument is "hiss", whose noise layer draws on the seed.
    reseeded.instruments[0].layers[0].seed = 12345;
    EXPECT_NE(Synthesizer::Render(reseeded).samples, a.samples);
}

TEST(Synthesizer, PatternNotesSoundAtTheirPitchAndTranspose) {
    // At 60 beats a minute and one step per beat, each step lasts a second, so "A4 ." is one
    // second of tone and one of rest. Transposing by 12 semitones doubles the frequency, by -12
    // halves it.
    const SoundDef def = Read(R"({
      "name": "TONES", "tempo": 60, "stepsPerBeat": 1,
      "instruments": {"organ": {"layers": [{"wave": "sine", "envelope": {"attack": 0.01, "sustain": 1, "release": 0.01}}]}},
      "patterns": {"a": {"lines": [{"instrument": "organ", "steps": "A4 ."}]}},
      "arrangement": [["a"], ["a@12"], ["a@-12"]]
    })");
    const RenderedSound sound = Synthesizer::Render(def);
    // Frequency takes neighbouring samples as consecutive in time, which holds only for one
    // channel.
    ASSERT_EQ(sound.channels, 1);
    const int rate = sound.sampleRate;
    // One note per two seconds; measure inside each, away from its edges.
    const double expected[] = {440.0, 880.0, 220.0};
    for (int i = 0; i < 3; ++i) {
        const std::size_t from = static_cast<std::size_t>((2 * i + 0.1) * rate);
        const std::size_t to = static_cast<std::size_t>((2 * i + 0.9) * rate);
        EXPECT_NEAR(Frequency(sound.samples, from, to, rate), expected[i], expected[i] * 0.002) << "note " << i;
    }
}

TEST(Synthesizer, WhatRingsPastALoopsEndSoundsAgainFromItsStart) {
    // One long note from the loop's middle: its release runs past the end and must reappear at
    // the start, as it will when the loop plays on.
    const SoundDef def = Read(R"({
      "name": "WRAP", "loop": true, "length": 1.0,
      "instruments": {"tone": {"layers": [{"wave": "sine", "envelope": {"attack": 0.01, "sustain": 1, "release": 0.3}}]}},
      "notes": [{"instrument": "tone", "at": 0.5, "length": 0.5, "note": "A4"}]
    })");
    const RenderedSound sound = Synthesizer::Render(def);
    // A loop keeps its stated length of one second; the release must not lengthen it.
    ASSERT_EQ(sound.samples.size(), static_cast<std::size_t>(sound.sampleRate));
    float startPeak = 0.f;
    // The only note starts at 0.5 s, so sound in the first tenth of a second can only be the
    // release carried round from the end.
    for (int i = 0; i < sound.sampleRate / 10; ++i) startPeak = std::max(startPeak, std::fabs(sound.samples[i]));
    EXPECT_GT(startPeak, 0.2f);
    float largestStep = 0.f;
    for (std::size_t i = 1; i < sound.samples.size(); ++i) {
        largestStep = std::max(largestStep, std::fabs(sound.samples[i] - sound.samples[i - 1]));
    }
    // The limit comes from the tone's own steepest step, so it holds at any loudness; the extra 1%
    // allows for rounding.
    EXPECT_LE(std::fabs(sound.samples.back() - sound.samples.front()), largestStep * 1.01f)
        << "the join jumps further than any step inside the loop";

    SoundDef once = def;
    once.loop = false;
    const RenderedSound oneShot = Synthesizer::Render(once);
    // Without looping the tail is kept instead of wrapped: 0.5 s before the note, 0.5 s of note
    // and 0.3 s of release make 1.3 s.
    EXPECT_EQ(oneShot.samples.size(), static_cast<std::size_t>(1.3 * oneShot.sampleRate));
    EXPECT_EQ(oneShot.samples.front(), 0.f);
    EXPECT_EQ(oneShot.samples.back(), 0.f);
}

TEST(Synthesizer, TheLoudestSampleSitsAtThePeakAsked) {
    for (float peak : {0.3f, 0.9f}) {
        SoundDef def = Read(kBusySound);
        def.peak = peak;
        const RenderedSound sound = Synthesizer::Render(def);
        float loudest = 0.f;
        for (float x : sound.samples) loudest = std::max(loudest, std::fabs(x));
        // Measured on the finished samples of both channels, so the level has to be set after the
        // echo and the wrapped tail are mixed in.
        EXPECT_NEAR(loudest, peak, 1e-4f);
    }
}

}  // namespace
