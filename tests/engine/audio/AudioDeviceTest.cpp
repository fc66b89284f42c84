/*
 * Tests the audio device as a whole: how it opens, which output it ends up with, and how the null
 * output keeps time. The null output mixes nothing but still ages its voices, either once per
 * world step through the frame hook or by direct calls to Advance, so a source stops when its clip
 * would have ended. The opening tests cover a machine without a sound card and a second device
 * opened while the first is still there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/support/AudioTestSignals.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/StderrCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using engine::AudioDevice;
using engine::AudioOutput;
using engine::AudioSource;
using engine::LogLevel;

struct TimingCase {
    const char* name;
    float pitch;
    bool loop;
    // Still playing after this many frames, which is just short of the clip's end.
    int framesStillPlaying;  // at 30 frames per second, for a 0.5 s clip
    // Ended by this frame, unless the clip loops. The 0.5 s clip takes 15 frames at normal pitch,
    // 7.5 at double and 30 at half, so each pair of counts encloses its end.
    int framesStopped;
};

class NullOutputTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(NullOutputTiming, VoicesKeepGameTimeThroughTheFrameHook) {
    const TimingCase& c = GetParam();
    engine::Time::Reset();
    engine::World world;
    AudioDevice device(AudioOutput::Null);
    // From here on world.Step() also moves the device forward, so the test never calls Advance
    // itself.
    AudioDevice::InstallFrameHook(world);
    auto* source = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(audio_test::Tone(441.0, 0.5));
    source->SetPitch(c.pitch);
    source->SetLoop(c.loop);
    source->Play();
    int frame = 0;
    for (; frame < c.framesStillPlaying; ++frame) world.Step();
    EXPECT_TRUE(source->isPlaying()) << "after " << frame << " frames";
    // The counter carries on from the first loop, so only the remaining frames are stepped. For
    // the looping case that brings the total to 90 frames, or 3 s, six times the clip's length.
    for (; frame < c.framesStopped; ++frame) world.Step();
    EXPECT_EQ(source->isPlaying(), c.loop) << "after " << frame << " frames";
}

INSTANTIATE_TEST_SUITE_P(Cases, NullOutputTiming,
                         ::testing::Values(TimingCase{"OneShot", 1.f, false, 14, 16},
                                           TimingCase{"DoubleSpeed", 2.f, false, 7, 8},
                                           TimingCase{"HalfSpeed", 0.5f, false, 29, 31},
                                           TimingCase{"Looping", 1.f, true, 14, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

// The clip lasts 0.5 s: 0.4 s pass before the pause, 0.09 s after it make 0.49 s and the voice is
// still going, and another 0.02 s reach 0.51 s and end it. The 2 s rendered while paused must not
// count.
TEST(NullOutput, PausedVoiceDoesNotAgeAndRenderGivesSilenceOfTheAskedLength) {
    engine::World world;
    AudioDevice device(AudioOutput::Null);
    auto* source = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(audio_test::Tone(441.0, 0.5));
    source->Play();
    device.Advance(0.4);
    source->Pause();
    const engine::AudioRender held = device.RenderLoopback(audio_test::kRate * 2);
    EXPECT_EQ(held.output, AudioOutput::Null);
    // RenderLoopback is asked for frames, while the samples are interleaved, hence the factor for
    // the channels.
    ASSERT_EQ(held.samples.size(), static_cast<std::size_t>(audio_test::kRate) * 2 * held.channels);
    EXPECT_EQ(audio_test::Peak(held.samples), 0.f);
    source->UnPause();
    device.Advance(0.09);
    EXPECT_TRUE(source->isPlaying());
    device.Advance(0.02);
    EXPECT_FALSE(source->isPlaying());
}

// Passes on machines with and without a sound device; which of the two applies is read from the
// output the device reports.
TEST(AudioDeviceOpening, SpeakersWithoutASoundCardRunSilentWithOneInfoLine) {
    engine::LogCapture log;
    engine::StderrCapture stderrText;
    AudioOutput opened;
    {
        AudioDevice device(AudioOutput::Speakers);
        opened = device.output();
        EXPECT_EQ(AudioDevice::Current(), &device);
    }
    const std::string printed = stderrText.Take();
    EXPECT_EQ(AudioDevice::Current(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, ""), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    if (opened == AudioOutput::Speakers) return;  // this machine has a sound device, and it opened cleanly
    EXPECT_EQ(opened, AudioOutput::Null);
    // Fatal, because the next line reads the first log entry.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("the game runs silent"), std::string::npos) << log.lines()[0].text;
    // The sound libraries' own complaints while probing are held back: stderr shows that one line.
    EXPECT_TRUE(printed.starts_with("[info] audio: no sound device")) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
}

TEST(AudioDeviceOpening, ASecondDeviceIsRefusedAndTheFirstStaysCurrent) {
    AudioDevice first(AudioOutput::Null);
    engine::LogCapture log;
    AudioDevice second(AudioOutput::Loopback);
    // The refused device asked for Loopback but reports Null, and it does not replace the first as
    // the current one.
    EXPECT_EQ(second.output(), AudioOutput::Null);
    EXPECT_EQ(AudioDevice::Current(), &first);
    EXPECT_EQ(log.Count(LogLevel::Error, "while the null device is open"), 1);
}

}  // namespace
