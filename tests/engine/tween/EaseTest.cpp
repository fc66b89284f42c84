/*
 * Checks every easing curve in the table twice: by calling EaseValue directly, and by stepping a
 * world with a running tween that uses the curve. Both tests draw on the same rows, so a new curve
 * needs one row to be covered by both.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// Closed-form values of each curve at a quarter and at half of the time, worked out by hand
// from the textbook formulas (In: f(t); Out: 1 - f(1 - t); InOut: the two halves joined).
struct EaseCase {
    Ease ease;
    // Becomes the test name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    double atQuarter;
    double atHalf;
};

// For example OutQuad at a quarter is 1 - 0.75 * 0.75 = 0.4375, and InOutQuad there is half of
// InQuad at one half, 0.25 / 2 = 0.125. Every InOut curve passes 0.5 at half time, so only the
// quarter column tells them apart.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.25, 0.5},
    {Ease::InSine, "InSine", 0.0761204675, 0.2928932188},
    {Ease::OutSine, "OutSine", 0.3826834324, 0.7071067812},
    {Ease::InOutSine, "InOutSine", 0.1464466094, 0.5},
    {Ease::InQuad, "InQuad", 0.0625, 0.25},
    {Ease::OutQuad, "OutQuad", 0.4375, 0.75},
    {Ease::InOutQuad, "InOutQuad", 0.125, 0.5},
    {Ease::InCubic, "InCubic", 0.015625, 0.125},
    {Ease::OutCubic, "OutCubic", 0.578125, 0.875},
    {Ease::InOutCubic, "InOutCubic", 0.0625, 0.5},
    {Ease::InQuart, "InQuart", 0.00390625, 0.0625},
    {Ease::OutQuart, "OutQuart", 0.68359375, 0.9375},
    {Ease::InOutQuart, "InOutQuart", 0.03125, 0.5},
    {Ease::InQuint, "InQuint", 0.0009765625, 0.03125},
    {Ease::OutQuint, "OutQuint", 0.7626953125, 0.96875},
    {Ease::InOutQuint, "InOutQuint", 0.015625, 0.5},
    {Ease::InExpo, "InExpo", 0.0055242717, 0.03125},
    {Ease::OutExpo, "OutExpo", 0.8232233047, 0.96875},
    {Ease::InOutExpo, "InOutExpo", 0.015625, 0.5},
    {Ease::InCirc, "InCirc", 0.0317541634, 0.1339745962},
    {Ease::OutCirc, "OutCirc", 0.6614378278, 0.8660254038},
    {Ease::InOutCirc, "InOutCirc", 0.0669872981, 0.5},
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, MatchesTheClosedFormAndPinsTheEnds) {
    const EaseCase& c = GetParam();
    // The exponential formula does not reach its ends by itself, 2^-10 being left at 0, so the
    // ends have to be pinned.
    EXPECT_DOUBLE_EQ(EaseValue(c.ease, 0.0), 0.0);
    EXPECT_NEAR(EaseValue(c.ease, 0.25), c.atQuarter, 1e-9);
    EXPECT_NEAR(EaseValue(c.ease, 0.5), c.atHalf, 1e-9);
    EXPECT_DOUBLE_EQ(EaseValue(c.ease, 1.0), 1.0);
    // Outside 0..1 the curve holds its ends.
    EXPECT_DOUBLE_EQ(EaseValue(c.ease, -0.5), 0.0);
    EXPECT_DOUBLE_EQ(EaseValue(c.ease, 1.5), 1.0);
}

TEST_P(EaseTest, ARunningTweenFollowsTheCurveFrameByFrame) {
    const EaseCase& c = GetParam();
    World world;
    float value = -1.f;
    const float duration = 4 * Time::fixedStep();  // a quarter of the way per frame
    // The getter always gives 0, so the value is ten times the curve: InQuad shows 0.625 after one
    // frame and 2.5 after two.
    Tween::To<float>([&] { return 0.f; }, [&](const float& v) { value = v; }, 10.f, duration).SetEase(c.ease);
    world.Step();
    EXPECT_NEAR(value, 10.0 * c.atQuarter, 1e-4);
    world.Step();
    EXPECT_NEAR(value, 10.0 * c.atHalf, 1e-4);
    world.Step();
    world.Step();
    EXPECT_EQ(value, 10.f);
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
