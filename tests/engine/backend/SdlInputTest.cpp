#include "engine/backend/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/BindingCapture.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/VirtualInput.h"
#include "support/VirtualPad.h"

namespace {

using engine::InputBindings;
using engine::KeyBindings;
using engine::SdlInput;
using engine::VirtualInput;
using testing_support::SdlSession;
using testing_support::VirtualPad;

// SDL's own event queue and virtual controllers, under the dummy video driver.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sdl.ok()) << sdl.error();
        VirtualInput::Reset();
        const auto shipped = KeyBindings::LoadShipped(AURA_TEST_CONTENT_DIR);
        ASSERT_TRUE(shipped.ok) << shipped.error;
        defaults = shipped.bindings;
        ASSERT_TRUE(input.Configure(defaults, defaults).empty());
    }
    void TearDown() override { VirtualInput::Reset(); }

    // SDL turns what happened into events, the back-end reads them, the frame's input step runs.
    void Step() {
        SdlSession::Pump(input);
        VirtualInput::Latch();
    }

    static void PushKey(SDL_Scancode key, bool down) {
        SDL_Event e;
        SDL_zero(e);
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = key;
        e.key.keysym.sym = SDL_GetKeyFromScancode(key);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    SdlSession sdl;
    SdlInput input;
    InputBindings defaults;
};

TEST_F(SdlInputTest, PushedKeysHoldTheirButtonsAndPushTheAxes) {
    PushKey(SDL_SCANCODE_J, true);
    PushKey(SDL_SCANCODE_D, true);
    Step();
    EXPECT_TRUE(VirtualInput::GetButtonDown("ATK"));
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(VirtualInput::lastSource(), engine::InputSource::Keyboard);
    PushKey(SDL_SCANCODE_J, false);
    PushKey(SDL_SCANCODE_D, false);
    PushKey(SDL_SCANCODE_S, true);
    Step();
    EXPECT_FALSE(VirtualInput::GetButton("ATK"));
    EXPECT_TRUE(VirtualInput::GetButtonUp("ATK"));
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(VirtualInput::GetAxis("Vertical"), -1.0f);
    PushKey(SDL_SCANCODE_ESCAPE, true);
    Step();
    EXPECT_TRUE(VirtualInput::GetButtonDown(KeyBindings::kBackButton));
}

// A player's file with one key name SDL does not know: that entry is reported and skipped, the
// rest of the file works, and controls it leaves unbound keep the shipped keys.
TEST_F(SdlInputTest, ABadKeyNameIsReportedAndSkippedAndTheRestKeepsWorking) {
    const auto own = KeyBindings::Parse(R"({"version": 1,
        "keyboard": {"axes": {"Horizontal": {"negative": ["Left"], "positive": ["Right"]}},
                     "buttons": {"ATK": ["Z"], "BLOCK": ["NoSuchKey"], "KI": ["X", "Bogus"]}},
        "controller": {"buttons": {"ATK": ["a"], "BLOCK": ["notabutton"]}}})",
                                        "/data/input.json");
    ASSERT_TRUE(own.ok) << own.error;
    const std::vector<std::string> problems = input.Configure(own.bindings, defaults);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("/data/input.json"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("keyboard.buttons.BLOCK"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("NoSuchKey"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("Bogus"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("controller.buttons.BLOCK"), std::string::npos) << problems[2];

    struct Case {
        SDL_Scancode key;
        const char* button;  // null: an axis below
    };
    // Z and X from the player's file; K is the shipped BLOCK (the player's only key was bad);
    // Space is the shipped TELEPORT, which the player's file does not mention.
    for (const Case c : {Case{SDL_SCANCODE_Z, "ATK"}, Case{SDL_SCANCODE_X, "KI"}, Case{SDL_SCANCODE_K, "BLOCK"},
                         Case{SDL_SCANCODE_SPACE, "TELEPORT"}}) {
        PushKey(c.key, true);
        Step();
        EXPECT_TRUE(VirtualInput::GetButtonDown(c.button)) << c.button;
        PushKey(c.key, false);
        Step();
        EXPECT_FALSE(VirtualInput::GetButton(c.button)) << c.button;
    }
    PushKey(SDL_SCANCODE_J, true);  // the shipped ATK key is replaced by the player's
    PushKey(SDL_SCANCODE_RIGHT, true);
    PushKey(SDL_SCANCODE_W, true);  // the shipped Vertical axis, unbound in the player's file
    Step();
    EXPECT_FALSE(VirtualInput::GetButton("ATK"));
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 1.0f);
}

TEST_F(SdlInputTest, AControllerPluggedInMidRunDrivesEveryBoundButtonAndBothStickAxes) {
    Step();
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    Step();
    ASSERT_EQ(input.controllers().size(), 1u) << "the pad was not opened as a game controller";

    // The shipped controller bindings, button by button (triggers are pulled as axes).
    for (const engine::ButtonBinding& binding : defaults.controllerButtons) {
        SCOPED_TRACE(binding.button);
        ASSERT_EQ(binding.keys.size(), 1u);
        const std::string& name = binding.keys.front();
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
        const SDL_GameControllerAxis trigger = SDL_GameControllerGetAxisFromString(name.c_str());
        EXPECT_FALSE(VirtualInput::GetButton(binding.button)) << "held at rest";
        if (button != SDL_CONTROLLER_BUTTON_INVALID) {
            pad.Button(button, true);
        } else {
            pad.Axis(trigger, SDL_JOYSTICK_AXIS_MAX);
        }
        Step();
        EXPECT_TRUE(VirtualInput::GetButtonDown(binding.button));
        EXPECT_EQ(VirtualInput::lastSource(), engine::InputSource::Controller);
        if (button != SDL_CONTROLLER_BUTTON_INVALID) {
            pad.Button(button, false);
        } else {
            pad.Axis(trigger, SDL_JOYSTICK_AXIS_MIN);
        }
        Step();
        EXPECT_FALSE(VirtualInput::GetButton(binding.button));
    }

    // Both axes of the left stick; up on the stick is up in the game.
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    Step();
    EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), 1.0f, 1e-3f);
    EXPECT_NEAR(VirtualInput::GetAxis("Vertical"), 1.0f, 1e-3f);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -16000);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 24000);
    Step();
    EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), -16000.0f / 32767.0f, 1e-3f);
    EXPECT_NEAR(VirtualInput::GetAxis("Vertical"), -24000.0f / 32767.0f, 1e-3f);

    // A worn stick resting a little off centre reads exactly 0: no drift.
    for (const std::pair<Sint16, Sint16>& rest : {std::pair<Sint16, Sint16>{2500, -1800}, {-6000, 4000}, {0, 0}}) {
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, rest.first);
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, rest.second);
        Step();
        EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f) << rest.first << "," << rest.second;
        EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 0.0f) << rest.first << "," << rest.second;
    }
}

TEST_F(SdlInputTest, ASecondControllerWorksAndUnpluggingOneLetsGoAndSaysSo) {
    VirtualPad first;
    VirtualPad second;
    ASSERT_TRUE(first.attached() && second.attached()) << SDL_GetError();
    Step();
    ASSERT_EQ(input.controllers().size(), 2u);
    second.Button(SDL_CONTROLLER_BUTTON_A, true);
    second.Axis(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    Step();
    EXPECT_TRUE(VirtualInput::GetButtonDown("ATK"));
    EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), -1.0f, 1e-3f);
    EXPECT_FALSE(VirtualInput::GetButtonDown(KeyBindings::kControllerLostButton));

    // The pad in use goes while its button is held: nothing stays held, and the game hears of it
    // for exactly one frame.
    second.Unplug();
    Step();
    EXPECT_EQ(input.controllers().size(), 1u);
    EXPECT_FALSE(VirtualInput::GetButton("ATK"));
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(VirtualInput::GetButtonDown(KeyBindings::kControllerLostButton));
    Step();
    EXPECT_FALSE(VirtualInput::GetButtonDown(KeyBindings::kControllerLostButton));

    first.Button(SDL_CONTROLLER_BUTTON_B, true);
    Step();
    EXPECT_TRUE(VirtualInput::GetButtonDown("BLOCK"));
    first.Unplug();
    Step();
    EXPECT_TRUE(input.controllers().empty());
    EXPECT_FALSE(VirtualInput::GetButton("BLOCK"));
}

}  // namespace

// A controls screen waiting for a new key: the next key press goes to it by name and holds
// nothing; later presses work as bound again.
TEST_F(SdlInputTest, AWaitingBindingCatchTakesTheNextKeyAndItHoldsNothing) {
    std::vector<std::string> caught;
    engine::BindingCapture::Catch(engine::BindingCapture::Device::Keyboard,
                                  [&](const std::string& key) { caught.push_back(key); });
    PushKey(SDL_SCANCODE_J, true);
    Step();
    EXPECT_EQ(caught, std::vector<std::string>{"J"});
    EXPECT_FALSE(VirtualInput::GetButton("ATK"));
    PushKey(SDL_SCANCODE_J, false);
    PushKey(SDL_SCANCODE_J, true);
    Step();
    EXPECT_TRUE(VirtualInput::GetButtonDown("ATK"));
    EXPECT_EQ(caught.size(), 1u);
    PushKey(SDL_SCANCODE_J, false);
    Step();
}

// The same on a controller: the caught button holds nothing until it is let go, a trigger is
// caught by its name too.
TEST_F(SdlInputTest, AWaitingBindingCatchTakesTheNextControllerButtonOrTrigger) {
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    Step();
    std::vector<std::string> caught;
    auto listen = [&] {
        engine::BindingCapture::Catch(engine::BindingCapture::Device::Controller,
                                      [&](const std::string& key) { caught.push_back(key); });
    };
    listen();
    pad.Button(SDL_CONTROLLER_BUTTON_X, true);
    Step();
    EXPECT_EQ(caught, std::vector<std::string>{"x"});
    EXPECT_FALSE(VirtualInput::GetButton("KI"));
    Step();
    EXPECT_FALSE(VirtualInput::GetButton("KI"));
    pad.Button(SDL_CONTROLLER_BUTTON_X, false);
    Step();
    pad.Button(SDL_CONTROLLER_BUTTON_X, true);
    Step();
    EXPECT_TRUE(VirtualInput::GetButton("KI"));
    pad.Button(SDL_CONTROLLER_BUTTON_X, false);
    listen();
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    Step();
    EXPECT_EQ(caught, (std::vector<std::string>{"x", "righttrigger"}));
    EXPECT_FALSE(VirtualInput::GetButton("VORTHA"));
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    Step();
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    Step();
    EXPECT_TRUE(VirtualInput::GetButton("VORTHA"));
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    Step();
}
