/*
 * Feeds button and axis state into VirtualInput, directly or through a script, and checks what the
 * game reads back. Button changes collect between frames and become held, down and up state when
 * the World steps, and the tests that step call InstallEngineSystems first; axes can be read
 * without a step. The script tests parse text into steps, append them and let the World or a
 * direct Tick carry them out.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/VirtualInput.h"
#include "engine/runtime/EngineSystems.h"

namespace {

using engine::InputSource;
using engine::VirtualInput;

class VirtualInputTest : public ::testing::Test {
protected:
    void SetUp() override { VirtualInput::Reset(); }
    engine::World world;
};

TEST_F(VirtualInputTest, WentDownIsTrueForExactlyOneFrameEvenForATapWithinAFrame) {
    engine::InstallEngineSystems(world);
    VirtualInput::SetButton(InputSource::Pointer, "ATK", true);
    VirtualInput::SetButton(InputSource::Pointer, "ATK", false);  // released before the frame ran
    world.Step();
    // Down is remembered from the press although the button is already up when the frame reads it,
    // so held and down disagree here.
    EXPECT_TRUE(VirtualInput::GetButtonDown("ATK"));
    EXPECT_FALSE(VirtualInput::GetButton("ATK"));
    world.Step();
    EXPECT_FALSE(VirtualInput::GetButtonDown("ATK"));
}

TEST_F(VirtualInputTest, AButtonIsHeldWhileAnySourceHoldsIt) {
    engine::InstallEngineSystems(world);
    VirtualInput::SetButton(InputSource::Keyboard, "BLOCK", true);
    VirtualInput::SetButton(InputSource::Pointer, "BLOCK", true);
    world.Step();
    VirtualInput::SetButton(InputSource::Keyboard, "BLOCK", false);
    world.Step();
    // The keyboard let go but the pointer still holds, so neither edge is reported; up comes when
    // the last holder releases.
    EXPECT_TRUE(VirtualInput::GetButton("BLOCK"));
    EXPECT_FALSE(VirtualInput::GetButtonDown("BLOCK")) << "a second holder is no new press";
    EXPECT_FALSE(VirtualInput::GetButtonUp("BLOCK"));
    VirtualInput::SetButton(InputSource::Pointer, "BLOCK", false);
    world.Step();
    EXPECT_TRUE(VirtualInput::GetButtonUp("BLOCK"));
    EXPECT_EQ(VirtualInput::lastSource(), InputSource::Pointer);
}

TEST_F(VirtualInputTest, AxisReadsTheStrongestSourceClampedToUnitRange) {
    VirtualInput::SetAxis(InputSource::Keyboard, "Horizontal", 0.5f);
    VirtualInput::SetAxis(InputSource::Controller, "Horizontal", -3.f);
    // -3 is clamped to -1, which outweighs 0.5 by magnitude and keeps its sign.
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), -1.f);
    VirtualInput::ReleaseAll(InputSource::Controller);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.5f);
}

TEST_F(VirtualInputTest, ScriptDrivesPressesTapsAxesAndWaitsFrameByFrame) {
    engine::InstallEngineSystems(world);
    const auto parsed = engine::ScriptedInputSource::Parse(
        "# walk, then a tap\naxis Horizontal 1\nwait 2\ntap ATK\nwait 1\nclick Menu/Play\n", "walk.txt");
    ASSERT_TRUE(parsed.ok) << parsed.error;
    engine::ScriptedInputSource script;
    std::vector<std::string> clicked;
    script.SetCommandHandler("click", [&](const std::vector<std::string>& args, std::string&) {
        clicked = args;
        return true;
    });
    script.Append(parsed.steps);
    script.Install(world);
    int downFrame = -1;
    for (int f = 1; f <= 5; ++f) {
        world.Step();
        EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 1.f);
        if (VirtualInput::GetButtonDown("ATK")) downFrame = f;
    }
    // The axis step and wait 2 take up frames 1 and 2, so the tap lands in frame 3. A down state
    // lasting into frame 4 would overwrite downFrame and fail here.
    EXPECT_EQ(downFrame, 3);
    EXPECT_FALSE(VirtualInput::GetButton("ATK")) << "a tap lets go the frame after";
    EXPECT_EQ(clicked, std::vector<std::string>{"Menu/Play"});
    EXPECT_TRUE(script.finished());
}

TEST_F(VirtualInputTest, ScriptErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    for (const Case& c : {Case{"wait soon", "walk.txt:1: wait"}, Case{"\naxis Vertical 2", "walk.txt:2: axis"},
                          Case{"press", "walk.txt:1: press takes one control name"}}) {
        const auto parsed = engine::ScriptedInputSource::Parse(c.text, "walk.txt");
        EXPECT_FALSE(parsed.ok) << c.text;
        EXPECT_NE(parsed.error.find(c.fragment), std::string::npos) << parsed.error;
    }
    engine::ScriptedInputSource script;
    // Parse keeps a command it does not know, since handlers are attached to the source and not to
    // Parse; the error appears when Tick reaches the step, with its line number.
    script.Append(engine::ScriptedInputSource::Parse("dance now", "walk.txt").steps);
    engine::LogCapture log;
    script.Tick();
    EXPECT_NE(script.error().find("unknown command \"dance\""), std::string::npos);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "line 1"), 1);
}

}  // namespace
