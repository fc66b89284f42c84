// The last stage of the mix and what leaves it: the master limiter, the sinks that get every
// frame's block, and the WAV file a recording is written to.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioSink.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MasterLimiter.h"
#include "engine/audio/MixMeter.h"
#include "engine/audio/WavFileSink.h"
#include "engine/audio/support/AudioTestSignals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using engine::MasterLimiter;

// Interleaved left/right samples, with the right channel the negative of the left. Both channels
// share one magnitude in each frame, so peak and RMS come out the same per channel as for the
// whole buffer. The vector holds two floats per frame: 0.5 s gives 22050 frames and 44100 floats.
std::vector<float> StereoSine(double hz, double seconds, float amplitude) {
    const auto frames = static_cast<std::size_t>(seconds * audio_test::kRate);
    std::vector<float> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto s = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / audio_test::kRate));
        out[2 * i] = s;
        out[2 * i + 1] = -s;
    }
    return out;
}

TEST(MasterLimiter, AQuietMixPassesBitForBit) {
    MasterLimiter limiter(audio_test::kRate, 2);
    const std::vector<float> quiet = StereoSine(440.0, 0.5, 0.8f);
    // Process works in place, so the comparison needs a copy. The amplitude 0.8 has to stay under
    // the ceiling for this test to hold.
    std::vector<float> processed = quiet;
    limiter.Process(processed);
    EXPECT_EQ(processed, quiet);
    EXPECT_EQ(limiter.limitedFrames(), 0);
    EXPECT_FLOAT_EQ(limiter.peakIn(), audio_test::Peak(quiet));
}

TEST(MasterLimiter, ALoudBurstNeverPassesTheCeilingAndTheGainComesAllTheWayBack) {
    struct Case {
        float amplitude;
    };
    // The smallest case, 0.9, must already be limited: the check on gain below expects it under 1.
    // Together with the quiet test this pins the ceiling between 0.8 and 0.9.
    for (const Case c : {Case{0.9f}, Case{1.5f}, Case{4.f}}) {
        MasterLimiter limiter(audio_test::kRate, 2);
        std::vector<float> burst = StereoSine(300.0, 0.3, c.amplitude);
        limiter.Process(burst);
        EXPECT_LE(audio_test::Peak(burst), MasterLimiter::kCeiling) << c.amplitude;
        EXPECT_GT(audio_test::Peak(burst), 0.8f * MasterLimiter::kCeiling) << "held down, not silenced: " << c.amplitude;
        // The gain is state carried from one Process call to the next, so it is still pulled down
        // right after the burst.
        EXPECT_LT(limiter.gain(), 1.f);
        // After the burst, quiet sound is let back to full level within a few release times
        // (a gain stuck a hair under unity would hold every later frame down for good).
        std::vector<float> after = StereoSine(300.0, 3.0, 0.3f);
        limiter.Process(after);
        EXPECT_EQ(limiter.gain(), 1.f) << c.amplitude;
        const long long limited = limiter.limitedFrames();
        std::vector<float> later = StereoSine(300.0, 0.5, 0.3f);
        const std::vector<float> untouched = later;
        limiter.Process(later);
        EXPECT_EQ(later, untouched);
        EXPECT_EQ(limiter.limitedFrames(), limited);
        // The burst itself, and the way back (a quarter second per 63 %, down to -0.001 dB).
        EXPECT_LT(limited, static_cast<long long>((0.3 + 2.5) * audio_test::kRate)) << c.amplitude;
    }
}

// Records the size of each block in frames, not floats, and copies the samples because a span does
// not own what it points at.
class BlockCounter final : public engine::AudioSink {
public:
    void Write(std::span<const float> interleaved, int channels, int sampleRate) override {
        sizes.push_back(interleaved.size() / static_cast<std::size_t>(channels));
        rate = sampleRate;
        samples.insert(samples.end(), interleaved.begin(), interleaved.end());
    }
    std::vector<std::size_t> sizes;
    std::vector<float> samples;
    int rate = 0;
};

TEST(AudioDeviceSinks, EachFrameHandsOnItsOwnShareOfTheMixThroughTheMasterStage) {
    engine::Time::Reset();
    engine::World world;
    engine::AudioDevice device(engine::AudioOutput::Loopback);
    // Nothing in the test asks the device for sound; the blocks arrive from inside world.Step
    // through this hook, so it has to be in place before the first step.
    engine::AudioDevice::InstallFrameHook(world);
    BlockCounter sink;
    device.AddSink(&sink);
    // Three loud voices together would sum far past full scale.
    for (int i = 0; i < 3; ++i) {
        auto* source = engine::GameObject::Create("voice")->AddComponent<engine::AudioSource>();
        // 220, 440 and 660 Hz. The clips last 2 s and the loop below mixes only 1 s, so no voice
        // runs out while it is measured.
        source->SetClip(audio_test::Tone(220.0 * (i + 1), 2.0, 0.9f));
        source->Play();
    }
    for (int frame = 0; frame < 30; ++frame) world.Step();
    // The device was given a bare pointer, and sink is destroyed before device because it is
    // declared later. The extra step after this shows that a removed sink gets nothing more.
    device.RemoveSink(&sink);
    world.Step();
    ASSERT_EQ(sink.sizes.size(), 30u) << "one block per frame while attached, none after";
    // 1470 frames at 44100 Hz are 1/30 s, the time one step covers.
    for (std::size_t size : sink.sizes) EXPECT_EQ(size, 1470u);
    EXPECT_EQ(sink.rate, engine::AudioDevice::kLoopbackSampleRate);
    // The block counts above must hold even when the device fell back to another output. Only the
    // level checks below need real mixed sound.
    if (device.output() != engine::AudioOutput::Loopback) GTEST_SKIP() << "OpenAL has no loopback device here";
    EXPECT_GT(device.master().peakIn(), 1.f) << "the voices sum past full scale";
    EXPECT_LE(audio_test::Peak(sink.samples), MasterLimiter::kCeiling);
    EXPECT_GT(audio_test::Peak(sink.samples), 0.5f);
}

TEST(WavFileSink, WritesTheMixBitForBitAndSaysWhenItCannot) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "aura-wav-sink-test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "mix.wav";
    const std::vector<float> first = StereoSine(440.0, 0.1, 0.5f);
    const std::vector<float> second = StereoSine(660.0, 0.05, 0.25f);
    {
        // The sink lives in an inner scope so that it is destroyed before the file is read back.
        engine::WavFileSink sink(file);
        ASSERT_TRUE(sink.ok()) << sink.error();
        sink.Write(first, 2, audio_test::kRate);
        sink.Write(second, 2, audio_test::kRate);
        sink.Write(second, 1, audio_test::kRate);  // a change of format is refused, not mixed in
        EXPECT_FALSE(sink.ok());
        EXPECT_NE(sink.error().find("mix.wav"), std::string::npos) << sink.error();
        // 4410 + 2205 = 6615 frames: the refused mono block must not be counted.
        EXPECT_EQ(sink.framesWritten(), static_cast<std::int64_t>((first.size() + second.size()) / 2));
    }
    const engine::WavRead read = engine::ReadWavFile(file);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.channels, 2);
    EXPECT_EQ(read.sampleRate, audio_test::kRate);
    std::vector<float> expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    // Exact equality: the floats must survive the file without rounding, and the refused block
    // must have left no samples behind.
    EXPECT_EQ(read.samples, expected);

    // The sink does not create missing parent folders; it reports the failure through ok() and
    // names the path in error().
    engine::WavFileSink nowhere(dir / "no-such-folder" / "mix.wav");
    EXPECT_FALSE(nowhere.ok());
    EXPECT_NE(nowhere.error().find("no-such-folder"), std::string::npos) << nowhere.error();
    const engine::WavRead missing = engine::ReadWavFile(dir / "absent.wav");
    EXPECT_FALSE(missing.ok);
    std::filesystem::remove_all(dir);
}

TEST(MixMeter, LevelsOfAToneAndOfSilence) {
    const std::vector<float> tone = StereoSine(440.0, 2.0, 0.5f);
    const engine::MixLevels levels = engine::MixMeter::Measure(tone, 2, audio_test::kRate);
    EXPECT_NEAR(levels.seconds, 2.0, 1e-3);
    EXPECT_NEAR(levels.peak, 0.5f, 1e-3);
    // A sine's RMS is its amplitude over √2, here about 0.354. The inverted right channel has the
    // same squares and leaves it unchanged.
    EXPECT_NEAR(levels.rms, 0.5 / std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(levels.activeRms, 0.5 / std::sqrt(2.0), 1e-3);
    EXPECT_DOUBLE_EQ(levels.activeShare, 1.0);
    EXPECT_FALSE(levels.digitalSilence);
    const std::vector<float> silence(audio_test::kRate * 2, 0.f);
    const engine::MixLevels quiet = engine::MixMeter::Measure(silence, 2, audio_test::kRate);
    EXPECT_TRUE(quiet.digitalSilence);
    // Silence has no active part, and the share must then be a plain 0.
    EXPECT_DOUBLE_EQ(quiet.activeShare, 0.0);
    // 20 · log10(0.5) is about -6.02.
    EXPECT_NEAR(engine::MixMeter::Dbfs(0.5), -6.02, 0.01);
}

}  // namespace
