/*
 * Drives AudioSource through a real mix and measures the result: pitch by frequency, volume by
 * RMS, silence by peak. LoopbackTest gives each test a world and a loopback device, and rendering
 * is what makes time pass, so play, pause and end are tested by how many seconds have been
 * rendered. State checks such as isPlaying come first and hold on the null output too; what needs
 * real sound comes after the skip. The last tests use no fixture, so that they can run without a
 * device or open and close one themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/support/AudioTestSignals.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using audio_test::Channel;
using audio_test::Peak;
using audio_test::Rms;
using audio_test::Tone;
using engine::AudioOutput;
using engine::AudioSource;

constexpr std::int64_t kSettleFrames = 2048;  // the mixer ramps a new gain in over a few hundred frames
// Compared against rather than zero, to leave room for rounding in the mixer.
constexpr float kSilence = 1e-6f;

// A world with a loopback device. Where OpenAL has no loopback device the same calls run on the
// null output, and each test checks what that output can show before it skips.
class LoopbackTest : public ::testing::Test {
protected:
    // Asks what the device opened as, since a request for loopback can end on the null output.
    bool mixing() const { return device.output() == AudioOutput::Loopback; }

    // The source sits on a new game object of its own; the returned pointer is valid only as long
    // as that object lives.
    AudioSource* MakeSource(std::shared_ptr<const engine::AudioClip> clip, const char* name = "speaker") {
        auto* source = engine::GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
    // Also moves playback forward by the same time, so tests call it just to let time pass and
    // drop the result. The frame count is cut to a whole number.
    engine::AudioRender Render(double seconds) {
        return device.RenderLoopback(static_cast<std::int64_t>(seconds * audio_test::kRate));
    }

    // Order matters: members are destroyed in reverse, so the device closes while the world and
    // its sources still exist.
    engine::World world;
    engine::AudioDevice device{AudioOutput::Loopback};
};

// A macro and not a function, because GTEST_SKIP returns from the function it stands in and has to
// leave the test body itself. Checks placed above it run on both outputs, those below only on a
// real mix.
#define SKIP_WITHOUT_LOOPBACK()                                                                     \
    if (!mixing()) GTEST_SKIP() << "OpenAL has no loopback device here: checked the null output only"

TEST_F(LoopbackTest, PitchedSourceIsHeardAtTheScaledFrequencyAndStoppedOneIsSilent) {
    AudioSource* source = MakeSource(Tone(441.0, 1.0));
    source->SetPitch(1.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // At pitch 1.5 the 1 s clip lasts about 0.67 s, so it is still sounding throughout this
    // quarter second.
    const engine::AudioRender playing = Render(0.25);
    ASSERT_EQ(playing.samples.size(), static_cast<std::size_t>(0.25 * audio_test::kRate) * 2);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    const engine::AudioRender stopped = Render(0.25);
    // Measured from the very first frame: nothing of the tone may linger after Stop.
    EXPECT_LT(Peak(Channel(stopped, 0)), kSilence);
    EXPECT_LT(Peak(Channel(stopped, 1)), kSilence);
    SKIP_WITHOUT_LOOPBACK();

    const std::vector<float> left = Channel(playing, 0, kSettleFrames);
    EXPECT_GT(Peak(left), 0.2f);
    // 441 Hz at pitch 1.5 is 661.5 Hz, with 1 % allowed either way.
    EXPECT_NEAR(audio_test::ToneFrequency(left, audio_test::kRate), 441.0 * 1.5, 441.0 * 1.5 * 0.01);
}

TEST_F(LoopbackTest, PauseHoldsThePlaceAndUnPauseContinuesFromThere) {
    AudioSource* source = MakeSource(Tone(441.0, 0.5));
    source->Play();
    Render(0.2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // Twice as long as the clip, so a paused voice that went on ageing would have ended by now.
    const engine::AudioRender held = Render(1.0);
    EXPECT_LT(Peak(Channel(held, 0)), kSilence);
    EXPECT_TRUE(source->isPaused());

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    const engine::AudioRender resumed = Render(0.2);
    EXPECT_TRUE(source->isPlaying());
    // 0.3 s of the clip were left; had UnPause started over, 0.5 s would be.
    Render(0.2);
    // 0.2 s before the pause and twice 0.2 s after it make 0.6 s, past the clip's 0.5 s.
    EXPECT_FALSE(source->isPlaying());
    SKIP_WITHOUT_LOOPBACK();

    EXPECT_GT(Peak(Channel(resumed, 0, kSettleFrames)), 0.2f);
}

// One looping source is measured at three volumes in turn. RMS is proportional to gain, so half
// the volume must give half the RMS.
TEST_F(LoopbackTest, VolumeScalesTheMixAndZeroIsSilent) {
    AudioSource* source = MakeSource(Tone(441.0, 2.0));
    source->SetLoop(true);
    source->Play();
    std::vector<double> rms;
    for (float volume : {1.f, 0.5f, 0.f}) {
        source->SetVolume(volume);
        EXPECT_FLOAT_EQ(source->volume(), volume);
        // The settling frames are skipped each time, or the ramp from the previous volume would
        // count in the average.
        rms.push_back(Rms(Channel(Render(0.2), 0, kSettleFrames)));
    }
    // At volume zero the voice is silent but goes on playing.
    EXPECT_TRUE(source->isPlaying());
    SKIP_WITHOUT_LOOPBACK();

    EXPECT_GT(rms[0], 0.1);
    EXPECT_NEAR(rms[1] / rms[0], 0.5, 0.01);
    EXPECT_LT(rms[2], kSilence);
}

TEST_F(LoopbackTest, APartLeftOutIsSilentAndKeepsItsVolumeForWhenItIsHeardAgain) {
    AudioSource* music = MakeSource(Tone(441.0, 2.0), "music");
    AudioSource* effect = MakeSource(Tone(882.0, 2.0), "effect");
    music->SetPart(engine::AudioPart::Music);
    EXPECT_EQ(effect->part(), engine::AudioPart::Effects) << "a source is an effect unless told otherwise";
    for (AudioSource* source : {music, effect}) {
        source->SetLoop(true);
        source->SetVolume(0.5f);
    }
    // The argument is a bit mask with one bit for each part, at the position of its enum value;
    // this one leaves just the music.
    device.HearOnly(1u << static_cast<unsigned>(engine::AudioPart::Music));
    EXPECT_TRUE(device.Hears(engine::AudioPart::Music));
    EXPECT_FALSE(device.Hears(engine::AudioPart::Effects));
    music->Play();
    effect->Play();
    const std::vector<float> musicOnly = Channel(Render(0.2), 0, kSettleFrames);
    // The effect plays on unheard; once its part is back it is heard from its next volume change.
    EXPECT_TRUE(effect->isPlaying());
    // The getter reports the volume that was set, not the zero gain in force while the part is
    // left out.
    EXPECT_FLOAT_EQ(effect->volume(), 0.5f);
    device.HearOnly(~0u);
    // The same value as before, yet it must reach the mixer: this call is what makes the effect
    // audible again, so SetVolume cannot return early when nothing changed.
    effect->SetVolume(0.5f);
    const std::vector<float> both = Channel(Render(0.2), 0, kSettleFrames);
    SKIP_WITHOUT_LOOPBACK();

    EXPECT_NEAR(audio_test::ToneFrequency(musicOnly, audio_test::kRate), 441.0, 441.0 * 0.01) << "the music alone";
    const double musicRms = Rms(musicOnly);
    EXPECT_GT(musicRms, 0.05);
    // Tones of different frequency add in power, not in level: two of RMS r give the root of r² +
    // r², which is about 1.41 r.
    EXPECT_NEAR(Rms(both) / musicRms, std::sqrt(2.0), 0.05) << "two tones of one level: the effect is back";
}

TEST_F(LoopbackTest, LoopingClipPlaysOnAndOneShotEnds) {
    AudioSource* looping = MakeSource(Tone(441.0, 0.1), "loop");
    AudioSource* once = MakeSource(Tone(441.0, 0.1), "once");
    looping->SetLoop(true);
    looping->Play();
    once->Play();
    const engine::AudioRender later = Render(0.5);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_FALSE(once->isPlaying());
    // Turning the loop off lets the current pass run to its end, at most 0.1 s away, so 0.15 s is
    // enough to finish it.
    looping->SetLoop(false);
    Render(0.15);
    EXPECT_FALSE(looping->isPlaying());
    SKIP_WITHOUT_LOOPBACK();

    const std::vector<float> left = Channel(later, 0);
    // Keeps the last 0.1 s of the left channel, from 0.4 s on, where a single pass would have been
    // over long before.
    const std::vector<float> tail(left.begin() + audio_test::kRate * 4 / 10, left.end());
    EXPECT_GT(Peak(tail), 0.2f) << "the loop should still be heard 0.4 s into a 0.1 s clip";
}

TEST_F(LoopbackTest, StereoClipKeepsItsChannelsApart) {
    AudioSource* source = MakeSource(Tone(441.0, 0.5, 0.5f, 2));
    source->Play();
    const engine::AudioRender render = Render(0.3);
    SKIP_WITHOUT_LOOPBACK();

    // The tone must arrive on the left channel and leave the right one all but silent; a clip
    // mixed down to mono would show up on both.
    EXPECT_GT(Peak(Channel(render, 0, kSettleFrames)), 0.4f);
    EXPECT_LT(Peak(Channel(render, 1, kSettleFrames)), 0.01f);
}

TEST_F(LoopbackTest, DeactivatingStopsForGoodAndPlayIsRefusedWhileInactive) {
    AudioSource* source = MakeSource(Tone(441.0, 1.0));
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_LT(Peak(Channel(Render(0.1), 0)), kSilence);

    // Started only now, so that just the refused calls are counted. Two refusals in a row must log
    // a single warning.
    engine::LogCapture log;
    source->Play();
    source->Play();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Play refused"), 1);
    EXPECT_FALSE(source->isPlaying());

    source->gameObject().SetActive(true);
    EXPECT_FALSE(source->isPlaying()) << "an object coming back does not pick up where it was";
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Disabling the component alone stops the voice as well, with the object still active.
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(LoopbackTest, DestroyedSourcesGiveTheirVoicesBack) {
    // More sources than the mixer has voices, one after the other: each must find a voice.
    engine::LogCapture log;
    // Shared by all the sources, so the loop uses up voices and not clips.
    auto clip = Tone(441.0, 0.05);
    for (int i = 0; i < 600; ++i) {
        AudioSource* source = MakeSource(clip);
        source->Play();
        ASSERT_TRUE(source->isPlaying()) << "source " << i;
        // Nothing is rendered here, so no voice ends by itself: each one has to come back through
        // the destruction of its object, at once, before the next source plays.
        world.DestroyImmediate(&source->gameObject());
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no source left"), 0);
}

TEST(AudioSourceWithoutDevice, EveryCallIsSafeAndSilent) {
    engine::World world;
    auto* source = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    engine::LogCapture log;
    source->SetClip(Tone(441.0, 0.2));
    source->SetVolume(0.3f);
    source->SetPitch(2.f);
    source->Play();
    source->Pause();
    source->UnPause();
    EXPECT_FALSE(source->isPlaying());
    source->Stop();
    // Five playback calls run without a device, but the notice may appear once at most.
    EXPECT_LE(log.Count(engine::LogLevel::Info, "no audio device is open"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
    // Settings made without a device are kept on the source.
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
    EXPECT_FLOAT_EQ(source->pitch(), 2.f);
}

TEST(AudioSourceWithoutDevice, PlaysAgainOnceADeviceOpensAndSurvivesItsClosing) {
    engine::World world;
    auto* source = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(Tone(441.0, 0.5));
    source->SetLoop(true);
    {
        engine::AudioDevice device(AudioOutput::Null);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
    }
    EXPECT_FALSE(source->isPlaying());
    // The device that played this voice is gone, so Stop must cope with a voice that no longer
    // exists.
    source->Stop();
    engine::AudioDevice next(AudioOutput::Null);
    // A new device does not revive what played on the old one, not even a looping source; it takes
    // another Play.
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioSourceSettings, OutOfRangeValuesAreClampedAndNotANumberIsRefused) {
    engine::World world;
    auto* source = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(source->volume(), 1.f);
    source->SetVolume(-0.2f);
    EXPECT_FLOAT_EQ(source->volume(), 0.f);
    source->SetPitch(0.f);
    EXPECT_FLOAT_EQ(source->pitch(), AudioSource::kMinPitch);
    source->SetPitch(100.f);
    EXPECT_FLOAT_EQ(source->pitch(), AudioSource::kMaxPitch);
    engine::LogCapture log;
    // NaN compares false with both limits, so an ordinary clamp could let it through. It has to be
    // refused separately, leaving the last good values: 0 for the volume and the maximum for the
    // pitch.
    source->SetVolume(std::nanf(""));
    source->SetPitch(std::nanf(""));
    EXPECT_FLOAT_EQ(source->volume(), 0.f);
    EXPECT_FLOAT_EQ(source->pitch(), AudioSource::kMaxPitch);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not a number"), 2);
}

}  // namespace
