/*
 * Checks that an override replaces what the input sources report, for buttons and axes, until the
 * next Latch. Source state is set first, the override is laid over it and read back, and a Latch
 * then brings the source's value back. VirtualInput is static, so the fixture resets it on both
 * sides of a test.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/VirtualInput.h"

namespace {

using engine::InputSource;
using engine::VirtualInput;

class VirtualInputOverrideTest : public ::testing::Test {
protected:
    void SetUp() override { VirtualInput::Reset(); }
    void TearDown() override { VirtualInput::Reset(); }
};

TEST_F(VirtualInputOverrideTest, AnOverriddenButtonReadsItsStateWhateverTheSourcesHoldForOneFrame) {
    const engine::InputId atk = VirtualInput::Id("ATK");
    // The forced state lists held, down and up in that order. The last case is a hold already
    // under way, so the source's fresh press must not show as down.
    const struct {
        bool sourceHolds;
        VirtualInput::ButtonState forced;
    } cases[] = {
        {true, {false, false, false}},  // a live press does not reach the game
        {false, {true, true, false}},   // a recorded press does
        {false, {false, true, true}},   // a recorded tap within one frame
        {true, {true, false, false}},
    };
    for (const auto& c : cases) {
        // Clears the previous case's source state; the id taken before the loop stays usable after
        // a Reset.
        VirtualInput::Reset();
        VirtualInput::SetButton(InputSource::Keyboard, atk, c.sourceHolds);
        VirtualInput::Latch();
        VirtualInput::OverrideButton(atk, c.forced);
        EXPECT_EQ(VirtualInput::GetButton(atk), c.forced.held);
        EXPECT_EQ(VirtualInput::GetButtonDown(atk), c.forced.down);
        EXPECT_EQ(VirtualInput::GetButtonUp(atk), c.forced.up);
        VirtualInput::Latch();
        EXPECT_EQ(VirtualInput::GetButton(atk), c.sourceHolds) << "the override ends with the frame";
        EXPECT_FALSE(VirtualInput::GetButtonDown(atk)) << "the source's own press was latched a frame ago";
    }
}

TEST_F(VirtualInputOverrideTest, AnOverriddenAxisReadsItsExactValueUntilTheNextInputStep) {
    const engine::InputId horizontal = VirtualInput::Id("Horizontal");
    VirtualInput::SetAxis(InputSource::Controller, horizontal, -1.f);
    VirtualInput::OverrideAxis(horizontal, 0.37f);
    EXPECT_EQ(VirtualInput::GetAxis(horizontal), 0.37f);
    VirtualInput::OverrideAxis(horizontal, -0.0f);
    // -0.0f compares equal to 0.0f, so the sign bit is needed to tell them apart.
    EXPECT_TRUE(std::signbit(VirtualInput::GetAxis(horizontal))) << "the exact value, sign of zero included";
    VirtualInput::OverrideAxis(horizontal, 4.f);
    // Values outside -1..1 are clamped even for an override.
    EXPECT_EQ(VirtualInput::GetAxis(horizontal), 1.f);
    VirtualInput::Latch();
    EXPECT_EQ(VirtualInput::GetAxis(horizontal), -1.f);
}

}  // namespace
