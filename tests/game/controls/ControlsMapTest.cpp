/*
 * Checks how a key or controller button passes from one control to another: on a small binding set
 * written out as JSON, through the one-shot capture that catches a press, and through the settings
 * screen of a booted game. The first tests build a ControlsMap from that JSON, call Assign and
 * compare the bindings it leaves behind. The screen test joins the parts: OnRemap arms the
 * capture, Offer plays the press, and then the labels, the written file and the help page have to
 * agree. The capture is reached through static calls, so a catch left waiting would carry over
 * from one step to the next.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files/DataDirectory.h"
#include "engine/input/BindingCapture.h"
#include "engine/input/KeyBindings.h"
#include "engine/ui/Text.h"
#include "game/match/HelpView.h"
#include "game/menus/ControlsMap.h"
#include "game/menus/SettingView.h"
#include "game/ui/DialogManager.h"
#include "game/menus/support/MenuWorld.h"

namespace {

using Device = ControlsMap::Device;

// On the controller "a" serves both ATK and SUBMIT, and "b" both BLOCK and CANCEL, which shows
// whether a swap between fight controls disturbs the menu buttons. VORTHA has no entry, so
// assigning it covers a control that starts without a key. Each direction lists two keys, and the
// first is the one Key() reports.
constexpr const char* kBindings = R"({"version": 1,
  "keyboard": {"axes": {"Horizontal": {"negative": ["A", "Left"], "positive": ["D", "Right"]},
                        "Vertical": {"negative": ["S", "Down"], "positive": ["W", "Up"]}},
               "buttons": {"ATK": ["J"], "BLOCK": ["K"], "KI": ["L"], "SUBMIT": ["Return"]}},
  "controller": {"buttons": {"ATK": ["a"], "BLOCK": ["b"], "KI": ["x"], "SUBMIT": ["a"], "CANCEL": ["b"],
                             "PAUSE": ["start"]}}})";

// Parses the text anew on each call, so a caller can change its map and still compare it with an
// untouched one. The check is an EXPECT because an ASSERT returns without a value and cannot be
// used in a function that returns one.
ControlsMap Fixture() {
    engine::InputBindingsLoad load = engine::KeyBindings::Parse(kBindings, "test");
    EXPECT_TRUE(load.ok) << load.error;
    return ControlsMap(load.bindings);
}

// Returns the whole key list, where Key() gives a single key, so a leftover or doubled key makes
// the comparison fail. A control without an entry gives an empty list.
std::vector<std::string> Keys(const ControlsMap& map, Device device, const std::string& button) {
    for (const auto& b : device == Device::Keyboard ? map.bindings().keyboardButtons : map.bindings().controllerButtons) {
        if (b.button == button) return b.keys;
    }
    return {};
}

// The two directions of an axis are separate lists in one entry; the flag picks the side that the
// control ids write as a trailing "+" or "-".
std::vector<std::string> Side(const ControlsMap& map, const std::string& axis, bool positive) {
    for (const auto& a : map.bindings().keyboardAxes) {
        if (a.axis == axis) return positive ? a.positive : a.negative;
    }
    return {};
}

using Keys_ = std::vector<std::string>;

TEST(ControlsMap, AKeyAnotherControlHoldsIsSwapped) {
    ControlsMap map = Fixture();
    // ATK starts on J and BLOCK on K. Taking K hands J back to BLOCK, so neither control is left
    // without a key.
    const ControlsMap::Assigned a = map.Assign(Device::Keyboard, "ATK", "K");
    EXPECT_TRUE(a.changed);
    EXPECT_EQ(a.swappedWith, "BLOCK");
    // The message uses the caption ATTACK, while swappedWith above holds the control's id.
    EXPECT_EQ(a.message, "K was BLOCK's: BLOCK now has J, ATTACK has K.");
    EXPECT_EQ(Keys(map, Device::Keyboard, "ATK"), Keys_{"K"});
    EXPECT_EQ(Keys(map, Device::Keyboard, "BLOCK"), Keys_{"J"});
    // The menus keep Enter.
    EXPECT_EQ(Keys(map, Device::Keyboard, "SUBMIT"), Keys_{"Return"});

    // On the controller the same, and the menu buttons stay: A still submits, B still cancels.
    const ControlsMap::Assigned pad = map.Assign(Device::Controller, "ATK", "x");
    // "x" belonged to KI, so KI receives the "a" that ATK gives up.
    EXPECT_EQ(pad.swappedWith, "KI");
    EXPECT_EQ(Keys(map, Device::Controller, "ATK"), Keys_{"x"});
    EXPECT_EQ(Keys(map, Device::Controller, "KI"), Keys_{"a"});
    // "a" now stands for KI and SUBMIT together: sharing a button between a fight control and a
    // menu control does not count as a conflict, so no swap reaches the menu entries.
    EXPECT_EQ(Keys(map, Device::Controller, "SUBMIT"), Keys_{"a"});
    EXPECT_EQ(Keys(map, Device::Controller, "CANCEL"), Keys_{"b"});
    // The keyboard was not touched by the controller's change.
    EXPECT_EQ(Keys(map, Device::Keyboard, "ATK"), Keys_{"K"});
}

TEST(ControlsMap, DirectionsSwapTheirKeysAndKeepTheirOtherOnes) {
    ControlsMap map = Fixture();
    // LEFT takes the right arrow: RIGHT gets A in its place and keeps D.
    EXPECT_EQ(map.Assign(Device::Keyboard, "Horizontal-", "Right").swappedWith, "Horizontal+");
    // Only the first key of a direction is exchanged. LEFT goes from A, Left to Right, Left, and
    // the A it gave up fills the slot that Right had in D, Right.
    EXPECT_EQ(Side(map, "Horizontal", false), (Keys_{"Right", "Left"}));
    EXPECT_EQ(Side(map, "Horizontal", true), (Keys_{"D", "A"}));
    // Its own second key comes to the front, swapped with the first.
    ControlsMap again = Fixture();
    // Up is already bound to this direction, but as its second key. The order matters, so W, Up
    // turning into Up, W counts as a change.
    EXPECT_TRUE(again.Assign(Device::Keyboard, "Vertical+", "Up").changed);
    EXPECT_EQ(Side(again, "Vertical", true), (Keys_{"Up", "W"}));
    EXPECT_EQ(again.Key(Device::Keyboard, "Vertical+"), "Up");
    // A control the file left out gets the key.
    EXPECT_TRUE(again.Assign(Device::Keyboard, "VORTHA", "P").changed);
    EXPECT_EQ(again.Key(Device::Keyboard, "VORTHA"), "P");
}

TEST(ControlsMap, RefusesTheMenuKeysAndChangesNothing) {
    struct Case {
        Device device;
        const char* control;
        const char* key;
        const char* says;
    };
    // The rows cover reserved keys, a direction on the controller, an unknown control id, and a
    // key the control already has in first place. The last column is a fragment of the message, so
    // the wording around it can change.
    const Case cases[] = {
        {Device::Keyboard, "ATK", "Escape", "Escape stays the key that goes back"},
        {Device::Controller, "ATK", "start", "pauses"},
        {Device::Controller, "BLOCK", "back", "goes back"},
        {Device::Controller, "KI", "dpleft", "d-pad"},
        {Device::Controller, "Horizontal-", "x", "cannot be moved on this device"},
        {Device::Keyboard, "NOT_A_CONTROL", "J", "cannot be moved"},
        {Device::Keyboard, "ATK", "J", "ATTACK stays on J"},
    };
    for (const Case& c : cases) {
        ControlsMap map = Fixture();
        const ControlsMap::Assigned a = map.Assign(c.device, c.control, c.key);
        EXPECT_FALSE(a.changed) << c.key;
        EXPECT_NE(a.message.find(c.says), std::string::npos) << a.message;
        // Comparing the serialized text covers the axes and the buttons of both devices at once,
        // so a refused call that altered some other entry would show up too.
        EXPECT_EQ(engine::KeyBindings::Serialize(map.bindings()), engine::KeyBindings::Serialize(Fixture().bindings()));
    }
}

TEST(ControlsMap, TheSavedFileReadsBackTheSame) {
    ControlsMap map = Fixture();
    map.Assign(Device::Keyboard, "ATK", "K");
    // The map is changed before it is written, so the round trip carries the swapped keys and not
    // just the fixture's own.
    const engine::InputBindingsLoad back = engine::KeyBindings::Parse(engine::KeyBindings::Serialize(map.bindings()), "x");
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(engine::KeyBindings::Serialize(back.bindings), engine::KeyBindings::Serialize(map.bindings()));
    EXPECT_EQ(ControlsMap(back.bindings).Key(Device::Keyboard, "ATK"), "K");
    EXPECT_EQ(ControlsMap(back.bindings).Key(Device::Keyboard, "Horizontal+"), "D");
}

TEST(BindingCapture, TakesOnePressOfItsDeviceOnly) {
    std::vector<std::string> caught;
    engine::BindingCapture::Catch(Device::Keyboard, [&](const std::string& k) { caught.push_back(k); });
    // A press from the other device is turned down without ending the wait: the keyboard press on
    // the next line is still caught.
    EXPECT_FALSE(engine::BindingCapture::Offer(Device::Controller, "a"));
    EXPECT_TRUE(engine::BindingCapture::Offer(Device::Keyboard, "J"));
    // The first accepted press ends the catch, so K is left for the normal input and the callback
    // does not run again.
    EXPECT_FALSE(engine::BindingCapture::Offer(Device::Keyboard, "K"));
    EXPECT_EQ(caught, Keys_{"J"});
    engine::BindingCapture::Catch(Device::Keyboard, [&](const std::string& k) { caught.push_back(k); });
    engine::BindingCapture::Cancel();
    EXPECT_FALSE(engine::BindingCapture::Offer(Device::Keyboard, "L"));
    // Still the single J from the first catch: Cancel drops the second callback without calling
    // it.
    EXPECT_EQ(caught.size(), 1u);
}

// The controls screen in the running game, and the help page after it.
TEST(ControlsScreen, RemapsSwapsSavesShowsOnTheHelpPageAndResets) {
    menu_test::MenuWorld world;
    ASSERT_TRUE(world.Boot());
    menu_test::MenuWorld::CloseDialogs();
    DialogManager::Show(DialogIndex::OnSetting);
    world.game().Frames(20);
    // The cast gives null when another dialog is on top, and the ASSERT then stops the test before
    // the pointer is used.
    auto* settings = dynamic_cast<SettingView*>(DialogManager::TopDialog());
    ASSERT_NE(settings, nullptr);
    const std::string file(engine::KeyBindings::kFileName);
    // The later Exists checks are meaningful only if no bindings file is there at the start.
    engine::DataDirectory::Delete(file);

    settings->OnControls();
    ASSERT_TRUE(settings->controlsShown());
    const auto& controls = ControlsMap::Controls();
    int atk = -1;
    // The label lists run parallel to Controls(), so the row is looked up by id instead of being
    // written as a number.
    for (size_t i = 0; i < controls.size(); ++i) {
        if (std::string(controls[i].id) == "ATK") atk = static_cast<int>(i);
    }
    ASSERT_GE(atk, 0);
    const size_t row = static_cast<size_t>(atk);
    EXPECT_EQ(settings->LBL_KEYS[row]->text(), "J");
    EXPECT_EQ(settings->LBL_PADS[row]->text(), "A");

    // Escape while waiting: nothing changes, nothing is written.
    settings->OnRemap(atk, false);
    EXPECT_EQ(settings->LBL_KEYS[row]->text(), "PRESS A KEY...");
    // Offer returns true because the waiting catch takes Escape, yet the screen treats it as
    // giving up and not as a key to bind.
    EXPECT_TRUE(engine::BindingCapture::Offer(Device::Keyboard, "Escape"));
    EXPECT_EQ(settings->LBL_CONTROLS_INFO->text(), "Nothing changed.");
    EXPECT_FALSE(engine::DataDirectory::Exists(file));

    // K: taken from BLOCK, swapped, saved.
    settings->OnRemap(atk, false);
    EXPECT_TRUE(engine::BindingCapture::Offer(Device::Keyboard, "K"));
    EXPECT_EQ(settings->LBL_CONTROLS_INFO->text(), "K was BLOCK's: BLOCK now has J, ATTACK has K.");
    EXPECT_EQ(settings->LBL_KEYS[row]->text(), "K");
    // BLOCK stands in the row after ATK, and its label has to follow the swap although OnRemap was
    // called for ATK only.
    EXPECT_EQ(settings->LBL_KEYS[row + 1]->text(), "J");
    const engine::FileReadResult saved = engine::DataDirectory::ReadAll(file);
    ASSERT_TRUE(saved.ok) << saved.error;
    const engine::InputBindingsLoad load = engine::KeyBindings::Parse(saved.data, file);
    ASSERT_TRUE(load.ok) << load.error;
    EXPECT_EQ(ControlsMap(load.bindings).Key(Device::Keyboard, "ATK"), "K");
    EXPECT_EQ(ControlsMap(load.bindings).Key(Device::Keyboard, "BLOCK"), "J");
    // The shipped controls the screen does not show are kept in the file.
    EXPECT_EQ(ControlsMap(load.bindings).Key(Device::Keyboard, "SUBMIT"), "Return");

    // The controller's button for ATK.
    settings->OnRemap(atk, true);
    EXPECT_TRUE(engine::BindingCapture::Offer(Device::Controller, "y"));
    EXPECT_EQ(settings->LBL_PADS[row]->text(), "Y");

    // The help page shows the bindings in force.
    DialogManager::Show(DialogIndex::Help);
    world.game().Frames(5);
    auto* help = dynamic_cast<HelpView*>(DialogManager::TopDialog());
    ASSERT_NE(help, nullptr);
    // Without this flag the test would pass when no ATK row with both labels exists, since the
    // loop would then check nothing.
    bool shown = false;
    for (const HelpView::Row& r : help->rows) {
        if (r.control == "ATK" && r.keyboard && r.controller) {
            EXPECT_EQ(r.keyboard->text(), "K");
            EXPECT_EQ(r.controller->text(), "Y");
            shown = true;
        }
    }
    EXPECT_TRUE(shown);
    DialogManager::Hide(help);

    settings->OnControlsReset();
    // Resetting removes the file instead of writing the defaults into it, and the labels return to
    // the shipped J and A at once.
    EXPECT_FALSE(engine::DataDirectory::Exists(file));
    EXPECT_EQ(settings->LBL_KEYS[row]->text(), "J");
    EXPECT_EQ(settings->LBL_PADS[row]->text(), "A");
    // The back key while a control waits: the screen is left and the catch with it.
    settings->OnRemap(atk, true);
    ASSERT_TRUE(engine::BindingCapture::waiting());
    world.game().Frames(2);
    world.game().Tap("BACK");
    world.game().Frames(2);
    // BACK goes up one level: the controls panel closes and the main settings panel is active
    // again. The waiting catch has to end here, or the next controller press would be bound from a
    // screen that is no longer shown.
    EXPECT_FALSE(settings->controlsShown());
    EXPECT_TRUE(settings->PANEL_MAIN->activeSelf());
    EXPECT_FALSE(engine::BindingCapture::waiting());
}

}  // namespace
