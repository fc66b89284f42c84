#include "game/audio/Vibration.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/RecordingHapticsService.h"
#include "engine/services/Services.h"
#include "game/save/DataManager.h"
#include "support/TestGame.h"

namespace {

using Call = engine::RecordingHapticsService::Call;
using Kind = engine::RecordingHapticsService::Kind;

TEST(Vibration, RequestsFollowTheSwitchButTheCancelAlwaysGoesOut) {
    struct Case {
        bool vibrateOn;
        std::vector<Call> expected;
    };
    const std::vector<Case> cases{
        {true,
         {{Kind::LightImpact},
          {Kind::Vibrate, 10000, 5},  // ten seconds at amplitude 5: the fixed ultimate-move request
          {Kind::Cancel}}},
        {false, {{Kind::Cancel}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vibration " << (c.vibrateOn ? "on" : "off"));
        testing_support::TestGame game;
        auto recording = std::make_unique<engine::RecordingHapticsService>();
        const engine::RecordingHapticsService& haptics = *recording;
        engine::Services::SetHaptics(std::move(recording));
        DataManager::I()->SetVibrateOn(c.vibrateOn);

        Vibration::HitPulse();
        Vibration::UltimateMoveStart();
        Vibration::CancelAll();
        EXPECT_EQ(haptics.Calls(), c.expected);
        engine::Services::ResetToDefaults();
    }
}

}  // namespace
