#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/support/AudioTestSignals.h"
#include "engine/resources/Resources.h"
#include "support/TestGame.h"

namespace audio_game_test {

// The mixer ramps a new gain in over a few hundred frames; measurements skip them.
constexpr std::size_t kSettleFrames = 2048;
// Quieter than any sound a test plays, louder than the mixer's rounding.
constexpr double kSilentRms = 1e-4;
constexpr double kAudibleRms = 0.02;

// A headless game with the loopback device open: what the game plays can be read back.
// Where OpenAL has no loopback device the same calls run on the null output; tests then check
// what sources report and skip the sample checks.
class LoopbackGame : public ::testing::Test {
protected:
    ~LoopbackGame() override { engine::Resources::Clear(); }

    bool mixing() const { return device.output() == engine::AudioOutput::Loopback; }

    // The left channel of the next `seconds` of the mix, past the gain ramp.
    std::vector<float> Listen(double seconds) {
        const engine::AudioRender r = device.RenderLoopback(static_cast<std::int64_t>(seconds * audio_test::kRate));
        return audio_test::Channel(r, 0, kSettleFrames);
    }
    double ListenRms(double seconds) { return audio_test::Rms(Listen(seconds)); }
    // The loudest sample of the next `seconds`, ramp included: for clicks shorter than the ramp.
    float ListenPeak(double seconds) {
        const engine::AudioRender r = device.RenderLoopback(static_cast<std::int64_t>(seconds * audio_test::kRate));
        return audio_test::Peak(audio_test::Channel(r, 0));
    }

    // A tone registered as a resource, as a fighter's sound entries name their clips.
    static std::shared_ptr<const engine::AudioClip> RegisterTone(const std::string& path, double hz, double seconds) {
        std::shared_ptr<const engine::AudioClip> clip = audio_test::Tone(hz, seconds);
        engine::Resources::Register(path, std::const_pointer_cast<engine::AudioClip>(clip));
        return clip;
    }

    testing_support::TestGame game;
    engine::AudioDevice device{engine::AudioOutput::Loopback};
};

}  // namespace audio_game_test

#define SKIP_WITHOUT_LOOPBACK() \
    if (!mixing()) GTEST_SKIP() << "OpenAL has no loopback device here: checked what the sources report only"
