/*
 * Checks how AudioClip is built from raw samples. A table of bad formats goes through both factory
 * functions, FromFloat and FromPcm16, and each must return null and log an error with the clip's
 * name and the problem. One further test follows good float samples through their conversion to 16
 * bits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {

using engine::AudioClip;

struct BadFormat {
    const char* name;
    std::vector<float> samples;
    int channels;
    int sampleRate;
    const char* problem;  // a fragment of the error line
};

class AudioClipRefuses : public ::testing::TestWithParam<BadFormat> {};

TEST_P(AudioClipRefuses, BadFormatsWithAnErrorNamingTheClipAndTheProblem) {
    const BadFormat& c = GetParam();
    engine::LogCapture log;
    EXPECT_EQ(AudioClip::FromFloat("jump", c.samples, c.channels, c.sampleRate), nullptr);
    // Zeros will do, because the faults shared with the 16-bit path lie in the sample count, the
    // channels or the rate, not in the sample values.
    std::vector<std::int16_t> pcm(c.samples.size(), 0);
    // A 16-bit integer cannot hold a NaN, so this case has no counterpart in FromPcm16 and expects
    // one error line instead of two.
    const bool floatOnly = std::string(c.name) == "NotFinite";
    if (!floatOnly) {
        EXPECT_EQ(AudioClip::FromPcm16("jump", pcm, c.channels, c.sampleRate), nullptr);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "audio clip \"jump\""), floatOnly ? 1 : 2);
    EXPECT_TRUE(log.Contains(c.problem)) << log.lines().front().text;
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores; "NotFinite" is also compared in the test body. "HalfFrame" has 3 samples for 2
// channels, which is one and a half frames.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioClipRefuses,
    ::testing::Values(BadFormat{"NoChannels", {0.f, 0.f}, 0, 44100, "channels is 0"},
                      BadFormat{"ThreeChannels", {0.f, 0.f, 0.f}, 3, 44100, "channels is 3"},
                      BadFormat{"ZeroRate", {0.f}, 1, 0, "sample rate is 0 Hz"},
                      BadFormat{"HugeRate", {0.f}, 1, 1000000, "sample rate is 1000000 Hz"},
                      BadFormat{"Empty", {}, 1, 44100, "no samples"},
                      BadFormat{"HalfFrame", {0.f, 0.f, 0.f}, 2, 44100, "not a whole number of 2-channel frames"},
                      BadFormat{"NotFinite", {0.f, std::nanf(""), 0.f}, 1, 44100, "sample 1 is not a finite number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioClip, FloatSamplesAreRoundedToSixteenBitsAndClampedAtFullScale) {
    const std::vector<float> in = {0.f, 0.5f, -0.5f, 1.f, -1.f, 1.5f, -3.f, 0.25f};
    const auto clip = AudioClip::FromFloat("steps", in, 2, 22050);
    ASSERT_NE(clip, nullptr);
    // Full scale is 32767 on both sides, so -1 gives -32767 and not -32768. 0.5 becomes 16383.5
    // and rounds to 16384, 0.25 becomes 8191.75 and rounds to 8192, and 1.5 and -3 are clamped
    // first.
    const std::vector<std::int16_t> expected = {0, 16384, -16384, 32767, -32767, 32767, -32767, 8192};
    EXPECT_EQ(std::vector<std::int16_t>(clip->samples().begin(), clip->samples().end()), expected);
    // 8 samples over 2 channels are 4 frames, and the length counts frames, not samples.
    EXPECT_EQ(clip->frames(), 4);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_DOUBLE_EQ(clip->length(), 4.0 / 22050.0);
    // Equal samples do not make equal ids: each clip gets its own.
    EXPECT_NE(clip->id(), AudioClip::FromFloat("other", in, 2, 22050)->id());
}

}  // namespace
