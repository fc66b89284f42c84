/*
 * Drives the static engine::Time clock by hand with BeginFrame and checks that held frames freeze
 * scaled time while unscaled time runs on.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"

TEST(Time, AHoldStopsGameTimeForItsFramesWhateverTheScale) {
    engine::Time::Reset();
    engine::Time::SetTimeScale(0.5f);
    engine::Time::BeginFrame();
    const double before = engine::Time::timeAsDouble();
    engine::Time::HoldFrames(3);
    engine::Time::HoldFrames(2);  // a shorter hold keeps the longer one
    EXPECT_EQ(engine::Time::heldFrames(), 3);
    // Each BeginFrame uses up one held frame, so the count falls from 3 to 0 here and the next
    // frame moves by half a step again.
    for (int i = 0; i < 3; ++i) {
        engine::Time::BeginFrame();
        EXPECT_EQ(engine::Time::deltaTime(), 0.0f) << "held frame " << i;
        EXPECT_EQ(engine::Time::unscaledDeltaTime(), engine::Time::fixedStep()) << "real time goes on";
    }
    EXPECT_EQ(engine::Time::timeAsDouble(), before);
    EXPECT_EQ(engine::Time::heldFrames(), 0);
    engine::Time::BeginFrame();
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), engine::Time::fixedStep() * 0.5f);
    engine::Time::HoldFrames(4);
    engine::Time::Reset();
    EXPECT_EQ(engine::Time::heldFrames(), 0) << "a reset drops a hold";
}
