/*
 * Checks the process-wide service set: it starts with defaults, a replacement takes effect for
 * later calls, and setting null brings the default back.
 */
#include "engine/services/Services.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/services/HeadlessAdvertService.h"
#include "engine/services/LocalAnalyticsService.h"
#include "engine/services/NullHapticsService.h"
#include "engine/services/RecordingHapticsService.h"

namespace engine {
namespace {

class ServicesTest : public ::testing::Test {
protected:
    // The set outlives a single test, so replacements are dropped here before the next test sees
    // them.
    void TearDown() override { Services::ResetToDefaults(); }
};

TEST_F(ServicesTest, DefaultsAreThereUntilReplacedAndComeBackOnNull) {
    auto* adverts = dynamic_cast<HeadlessAdvertService*>(&Services::Adverts());
    ASSERT_NE(adverts, nullptr);
    EXPECT_FALSE(adverts->IsRewardedReady()) << "no adverts unless a back-end provides them";
    EXPECT_NE(dynamic_cast<LocalAnalyticsService*>(&Services::Analytics()), nullptr);
    EXPECT_NE(dynamic_cast<NullHapticsService*>(&Services::Haptics()), nullptr);
    EXPECT_FALSE(Services::Device().QuitRequested());

    auto recording = std::make_unique<RecordingHapticsService>();
    // Ownership moves into Services on the next line; this raw pointer reads the record and must
    // not be used once the service is replaced.
    RecordingHapticsService* haptics = recording.get();
    Services::SetHaptics(std::move(recording));
    Services::Haptics().LightImpact();
    Services::Haptics().Vibrate(10000, 5);
    Services::Haptics().Cancel();
    using Call = RecordingHapticsService::Call;
    using Kind = RecordingHapticsService::Kind;
    EXPECT_EQ(haptics->Calls(), (std::vector<Call>{{Kind::LightImpact}, {Kind::Vibrate, 10000, 5}, {Kind::Cancel}}));

    Services::SetHaptics(nullptr);
    EXPECT_NE(dynamic_cast<NullHapticsService*>(&Services::Haptics()), nullptr);
}

TEST_F(ServicesTest, ReplacingAdvertsWithATestDouble) {
    auto double_ = std::make_unique<HeadlessAdvertService>();
    double_->SetInterstitialReady(true);
    HeadlessAdvertService* adverts = double_.get();
    Services::SetAdverts(std::move(double_));
    // The count of one shows that both the readiness query and the show call reached the double,
    // whose class is the default one with readiness switched on.
    if (Services::Adverts().IsInterstitialReady()) Services::Adverts().ShowInterstitial();
    EXPECT_EQ(adverts->InterstitialShowCount(), 1);
}

}  // namespace
}  // namespace engine
