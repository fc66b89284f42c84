/*
 * Checks where the touch controls may stand, how a layout is stored for each device, and the
 * editor that changes it. The first tests work on plain lists of controls: Move and Resize answer
 * with a verdict and leave the list as it was when they refuse, while Save and Load pass the list
 * through one file that holds a layout per device key. The fixture further down boots the menus,
 * opens the editor from the settings and reaches the same rules through pointer events, focus and
 * virtual buttons. Places are in canvas units, 1280 by 720, and a control is a circle given by its
 * centre and its diameter.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/match/OnScreenControlsLayout.h"
#include "game/menus/SettingView.h"
#include "game/menus/TouchLayoutEditor.h"
#include "game/menus/support/MenuWorld.h"
#include "game/ui/DialogManager.h"
#include "support/TestGame.h"

namespace {

using Layout = OnScreenControlsLayout;
using Control = OnScreenControlsLayout::Control;

// Gives the position of a control by its id. The same position is used for the default, loaded and
// edited lists and for the editor's parts, so those have to keep one common order. A negative
// answer from IndexOf is reported together with the id.
size_t Index(const char* id) {
    const int i = Layout::IndexOf(id);
    EXPECT_GE(i, 0) << id;
    return static_cast<size_t>(i);
}

// A failed read gives an empty text, so comparing the result with the text that was written checks
// both that the file is there and what it holds.
std::string Read(const std::string& name) {
    const engine::FileReadResult r = engine::DataDirectory::ReadAll(name);
    return r.ok ? r.data : std::string();
}

// Compares the values exactly, without a tolerance, so a layout has to come back from the file
// with the very same numbers and in the same order. The ASSERT on the size leaves only this
// helper, before the loop could index past the shorter list.
void ExpectSame(const std::vector<Control>& a, const std::vector<Control>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].id, b[i].id);
        EXPECT_EQ(a[i].centre, b[i].centre) << a[i].id;
        EXPECT_EQ(a[i].size, b[i].size) << a[i].id;
        EXPECT_EQ(a[i].opacity, b[i].opacity) << a[i].id;
    }
}

TEST(TouchLayout, TheDefaultsAreAUsableLayoutOfEveryControl) {
    const std::vector<Control>& d = Layout::Defaults();
    EXPECT_EQ(d.size(), 9u);
    EXPECT_TRUE(Layout::Check(d).ok) << Layout::Check(d).message;
    // The captions on the screen differ from the ids for some controls; the file and the lookups
    // use the ids.
    EXPECT_EQ(Layout::Caption("DASK"), "DASH");
    EXPECT_EQ(Layout::Caption("PUNCH"), "COUNTER");
}

TEST(TouchLayout, EachDeviceKeepsItsOwnLayoutThroughTheFile) {
    testing_support::TestGame game;
    // The two layouts differ from the defaults in different controls, so a mix-up of the devices,
    // or a Save that replaced the whole file, would show in the comparisons below.
    std::vector<Control> phone = Layout::Defaults();
    ASSERT_TRUE(Layout::Move(phone, Index("ATK"), {640.0f, 360.0f}).ok);
    Layout::SetOpacity(phone, Index("ATK"), 0.5f);
    ASSERT_TRUE(Layout::Resize(phone, Index("Stick"), 150.0f).ok);
    std::vector<Control> tablet = Layout::Defaults();
    ASSERT_TRUE(Layout::Move(tablet, Index("KI"), {700.0f, 500.0f}).ok);

    ASSERT_TRUE(Layout::Save("large-20x9", phone).ok);
    ASSERT_TRUE(Layout::Save("medium-4x3", tablet).ok);
    const Layout::Loaded a = Layout::Load("large-20x9");
    EXPECT_TRUE(a.fromFile);
    EXPECT_TRUE(a.problem.empty());
    ExpectSame(a.controls, phone);
    const Layout::Loaded b = Layout::Load("medium-4x3");
    ExpectSame(b.controls, tablet);
    // A device the file does not know gets the defaults.
    const Layout::Loaded c = Layout::Load("small-16x9");
    EXPECT_FALSE(c.fromFile);
    ExpectSame(c.controls, Layout::Defaults());
    // Saving one device again leaves the other alone.
    ASSERT_TRUE(Layout::Save("large-20x9", Layout::Defaults()).ok);
    ExpectSame(Layout::Load("medium-4x3").controls, tablet);
    ExpectSame(Layout::Load("large-20x9").controls, Layout::Defaults());
    // No temporary file is left beside it.
    EXPECT_EQ(engine::DataDirectory::RemoveTemporaryFiles(), 0);
}

TEST(TouchLayout, AControlTheFileDoesNotNameStandsAtItsDefaultPlace) {
    // Parse works on the text alone, so no file is needed here. The layout names ATK and no other
    // control.
    const Layout::Parsed p = Layout::Parse(
        R"({"version": 1, "layouts": {"medium-16x9": {"ATK": {"x": 640, "y": 360, "size": 120, "opacity": 0.6}}}})");
    ASSERT_TRUE(p.ok) << p.error;
    const std::vector<Control>& got = p.layouts.at("medium-16x9");
    EXPECT_EQ(got[Index("ATK")].centre, glm::vec2(640.0f, 360.0f));
    EXPECT_FLOAT_EQ(got[Index("ATK")].opacity, 0.6f);
    // The missing controls are filled in from the defaults, which keeps the list complete and
    // Index() valid for a partly written layout.
    EXPECT_EQ(got[Index("BLOCK")].centre, Layout::Defaults()[Index("BLOCK")].centre);
}

TEST(TouchLayout, ADamagedFileIsKeptAsideReportedOnceAndTheDefaultsAreUsed) {
    struct Case {
        const char* what;
        const char* text;
        const char* reason;  // a fragment of the logged reason
    };
    // The first rows are broken as documents: bad JSON, an unknown version, a missing or mistyped
    // value. The others parse but break the layout rules: with a width of 1280, for example, a
    // centre at x 1500 lies outside. One bad entry is enough to drop the file's layout in favour
    // of the defaults.
    const Case cases[] = {
        {"not JSON", "{\"version\": 1, \"layouts\": {", "not a JSON document"},
        {"another version", R"({"version": 2, "layouts": {}})", "version 2"},
        {"no layouts", R"({"version": 1})", "layouts"},
        {"a size as text", R"({"version": 1, "layouts": {"medium-16x9": {"ATK": {"x": 640, "y": 360, "size": "big",
          "opacity": 1}}}})", "ATK.size"},
        {"too small", R"({"version": 1, "layouts": {"medium-16x9": {"ATK": {"x": 640, "y": 360, "size": 5,
          "opacity": 1}}}})", "ATK size 5"},
        {"off the screen", R"({"version": 1, "layouts": {"medium-16x9": {"ATK": {"x": 1500, "y": 360, "size": 100,
          "opacity": 1}}}})", "not inside the screen"},
        {"invisible", R"({"version": 1, "layouts": {"medium-16x9": {"ATK": {"x": 640, "y": 360, "size": 100,
          "opacity": 0}}}})", "ATK opacity 0"},
        {"on top of another", R"({"version": 1, "layouts": {"medium-16x9": {"ATK": {"x": 1090, "y": 60, "size": 100,
          "opacity": 1}}}})", "covers BLOCK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Created anew for each row, because the checks below expect exactly one logged error and
        // a damaged copy numbered 1.
        testing_support::TestGame game;
        ASSERT_TRUE(engine::DataDirectory::WriteAtomic(Layout::kFileName, c.text).ok);
        const Layout::Loaded loaded = Layout::Load("medium-16x9");
        EXPECT_FALSE(loaded.fromFile);
        EXPECT_NE(loaded.problem.find(c.reason), std::string::npos) << loaded.problem;
        ExpectSame(loaded.controls, Layout::Defaults());
        EXPECT_EQ(game.log().Count(engine::LogLevel::Error, "touch layout file"), 1);
        EXPECT_TRUE(game.log().Contains(c.reason));
        // The damaged file is moved and not copied: the normal name is free again, and the full
        // text is found under the new one.
        EXPECT_FALSE(engine::DataDirectory::Exists(Layout::kFileName));
        EXPECT_EQ(Read(std::string(Layout::kFileName) + ".damaged-1"), c.text);
        // The next save starts a fresh file and leaves the damaged one where it was put.
        ASSERT_TRUE(Layout::Save("medium-16x9", Layout::Defaults()).ok);
        EXPECT_TRUE(Layout::Load("medium-16x9").fromFile);
        EXPECT_EQ(Read(std::string(Layout::kFileName) + ".damaged-1"), c.text);
    }
}

TEST(TouchLayout, ControlsStayOnTheScreenAndOffEachOther) {
    std::vector<Control> l = Layout::Defaults();
    const size_t atk = Index("ATK");
    const size_t block = Index("BLOCK");
    const size_t ki = Index("KI");
    // Past the edge: kept inside, the whole circle on the screen.
    ASSERT_TRUE(Layout::Move(l, atk, {5000.0f, 5000.0f}).ok);
    // ATK has a diameter of 112, so its centre has to stay 56 from each edge. The request for
    // 5000, 5000 ends at 1224, 664 and still counts as accepted.
    EXPECT_EQ(l[atk].centre, glm::vec2(1280.0f - 56.0f, 720.0f - 56.0f));
    ASSERT_TRUE(Layout::Move(l, atk, {-10.0f, 360.0f}).ok);
    EXPECT_EQ(l[atk].centre, glm::vec2(56.0f, 360.0f));

    // Onto another control: refused with both names, nothing moved.
    const std::vector<Control> before = l;
    // A place outside the screen is corrected, but a place on another control is refused, since
    // there is no single obvious spot to correct it to. 30 units from BLOCK's centre is well
    // within both circles.
    const Layout::Verdict onto = Layout::Move(l, ki, l[block].centre + glm::vec2(30.0f, 0.0f));
    EXPECT_FALSE(onto.ok);
    EXPECT_EQ(onto.message, "KI cannot go there: it would cover BLOCK.");
    ExpectSame(l, before);
    // Rim to rim within the margin is allowed, a little closer is not.
    const float apart = (l[ki].size + l[block].size) * 0.5f;
    // Two circles touch when their centres are half the sum of their diameters apart. They may
    // overlap by up to kOverlapMargin, so this distance is the closest one accepted and the next
    // line, one unit nearer, is refused.
    EXPECT_TRUE(Layout::Move(l, ki, l[block].centre + glm::vec2(0.0f, apart - Layout::kOverlapMargin)).ok);
    EXPECT_FALSE(Layout::Move(l, ki, l[block].centre + glm::vec2(0.0f, apart - Layout::kOverlapMargin - 1.0f)).ok);

    // Sizes are kept in range; growing into a neighbour is refused.
    std::vector<Control> d = Layout::Defaults();
    ASSERT_TRUE(Layout::Resize(d, Index("Stick"), 1.0f).ok);
    // A size below the range is raised to the minimum and the call still succeeds; only a
    // collision makes Resize refuse.
    EXPECT_EQ(d[Index("Stick")].size, Layout::kMinSize);
    // 200 is a permitted size in itself, as ATK takes it further down, so the refusal here comes
    // from the neighbour alone.
    const Layout::Verdict grow = Layout::Resize(d, block, 200.0f);
    EXPECT_FALSE(grow.ok);
    EXPECT_NE(grow.message.find("BLOCK cannot grow there"), std::string::npos) << grow.message;
    EXPECT_EQ(d[block].size, Layout::Defaults()[block].size);
    // A control grown at an edge is pushed back onto the screen.
    ASSERT_TRUE(Layout::Move(d, atk, {640.0f, 664.0f}).ok);
    ASSERT_TRUE(Layout::Resize(d, atk, 200.0f).ok);
    // At y 664 with a radius of 56 the control just touches the edge at 720. A diameter of 200
    // makes the radius 100, so the centre is pushed down to 620.
    EXPECT_EQ(d[atk].centre.y, 620.0f);

    // Opacity cannot collide with anything, so it is only brought into range: 0 becomes the
    // minimum, which keeps the control visible, and 3 becomes 1.
    Layout::SetOpacity(d, atk, 0.0f);
    EXPECT_EQ(d[atk].opacity, Layout::kMinOpacity);
    Layout::SetOpacity(d, atk, 3.0f);
    EXPECT_EQ(d[atk].opacity, 1.0f);
    // A layout the rules refuse is never written.
    std::vector<Control> bad = Layout::Defaults();
    // Writes the centre directly, past the check in Move, so Save has to run the rules itself
    // before it touches the file.
    bad[ki].centre = bad[block].centre;
    testing_support::TestGame game;
    EXPECT_FALSE(Layout::Save("medium-16x9", bad).ok);
    EXPECT_FALSE(engine::DataDirectory::Exists(Layout::kFileName));
}

TEST(TouchLayout, TheDeviceKeyIsTheDisplaysSizeClassAndShape) {
    struct Case {
        int w, h;
        const char* key;
    };
    // In these rows the shorter side decides the size: up to 540 is small, 720 to 1080 medium,
    // 1440 and more large. So 1280x720 and 1920x1080 share one layout. Upright displays get the
    // same name with a suffix. A shape without a familiar name is written as a ratio, 1000 / 517
    // giving 1.93x1, and an empty display gives 1.00x1 instead of dividing by zero.
    const Case cases[] = {
        {1280, 720, "medium-16x9"},    {1920, 1080, "medium-16x9"},   {2560, 1440, "large-16x9"},
        {2340, 1080, "medium-19.5x9"}, {3200, 1440, "large-20x9"},    {1024, 768, "medium-4x3"},
        {2560, 1600, "large-16x10"},   {960, 540, "small-16x9"},      {1080, 2340, "medium-19.5x9-portrait"},
        {1000, 517, "small-1.93x1"},   {0, 0, "small-1.00x1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Layout::DeviceKey(c.w, c.h), c.key) << c.w << "x" << c.h;
}

// The editor in the running game, from the settings.
class TouchLayoutScreen : public ::testing::Test {
protected:
    // Takes the way a player would: boot, settings, then the touch layout editor. A failed ASSERT
    // in here makes the test framework skip the test body, so the tests can use settings and
    // editor without checking them for null.
    void SetUp() override {
        // The pointer state is static and outlives a test. It is cleared here and again in
        // TearDown, so a finger left down by one test cannot act in the next.
        engine::EventSystem::Reset();
        ASSERT_TRUE(world.Boot());
        menu_test::MenuWorld::CloseDialogs();
        DialogManager::Show(DialogIndex::OnSetting);
        world.game().Frames(20);
        settings = dynamic_cast<SettingView*>(DialogManager::TopDialog());
        ASSERT_NE(settings, nullptr);
        settings->OnTouchLayout();
        editor = settings->TOUCH_LAYOUT.Get();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->gameObject().activeInHierarchy());
        world.game().Frames(2);
    }
    void TearDown() override { engine::EventSystem::Reset(); }

    // The tests give places in canvas units, as the layout does, while the event system expects
    // screen positions.
    static glm::vec2 Screen(glm::vec2 canvas) { return engine::Canvas::CanvasToScreen(canvas); }
    // A mouse drag in canvas units, over a few frames.
    void Drag(glm::vec2 from, glm::vec2 to, int pointer = engine::PointerEventData::kMouse) {
        engine::EventSystem::PointerDown(pointer, Screen(from));
        world.game().Frames(1);
        for (int i = 1; i <= 4; ++i) {
            // Moves in four equal parts with a frame after each, so a drag of 100 units passes 25,
            // 50, 75 and 100 and the editor sees movement between press and release.
            engine::EventSystem::PointerMove(pointer, Screen(from + (to - from) * (static_cast<float>(i) / 4.0f)));
            world.game().Frames(1);
        }
        engine::EventSystem::PointerUp(pointer, Screen(to));
        world.game().Frames(1);
    }
    // One arrow push (the axis held a frame, then let go), `times` times.
    void Push(const char* axis, int times = 1, float value = 1.0f) {
        for (int i = 0; i < times; ++i) {
            world.game().Axis(axis, value);
            world.game().Frames(1);
            // The axis returns to zero for a frame between pushes, so that each push is a separate
            // one and not a single long hold.
            world.game().Axis(axis, 0.0f);
            world.game().Frames(1);
        }
    }
    // A virtual button pressed for a frame, and a frame for what it does.
    void Tap(const char* button) {
        world.game().Tap(button);
        world.game().Frames(1);
    }
    // Returns a reference into the editor's current layout. A test that needs the earlier values
    // has to copy them before it changes anything.
    const Control& At(const char* id) const { return editor->layout()[Index(id)]; }
    std::string Info() const { return editor->info ? editor->info->text() : std::string(); }

    menu_test::MenuWorld world;
    SettingView* settings = nullptr;
    TouchLayoutEditor* editor = nullptr;
};

TEST_F(TouchLayoutScreen, DragsResizesPinchesRefusesOverlapsAndSaves) {
    // Copied by value, as the drag below changes the control it is read from.
    const glm::vec2 ki = At("KI").centre;
    Drag(ki, {640.0f, 400.0f});
    EXPECT_EQ(At("KI").centre, glm::vec2(640.0f, 400.0f));
    EXPECT_EQ(editor->selected(), static_cast<int>(Index("KI")));
    EXPECT_TRUE(editor->dirty());
    // The pictures follow the layout.
    engine::GameObject* picture = engine::UiTestDriver::FindByPath("MenuCanvas/DialogManager/OnSetting/TouchLayout/Area/Controls/Btn_KI");
    ASSERT_NE(picture, nullptr);
    const glm::vec3 shown = static_cast<engine::RectTransform&>(picture->transform()).worldCenter();
    EXPECT_EQ(glm::vec2(shown.x, shown.y), glm::vec2(640.0f, 400.0f));

    // Dropped on ATK: back where it was, and the screen says why.
    Drag({640.0f, 400.0f}, At("ATK").centre + glm::vec2(-20.0f, 0.0f));
    // The control returns to its last accepted place, the one from the first drag, and not to its
    // default place.
    EXPECT_EQ(At("KI").centre, glm::vec2(640.0f, 400.0f));
    EXPECT_NE(Info().find("REFUSED: KI would cover ATK"), std::string::npos) << Info();

    // The corner square makes it bigger.
    const float size = At("KI").size;
    // The grip sits half the size to the right of the centre and half the size above it.
    const glm::vec2 corner = At("KI").centre + glm::vec2(size * 0.5f);
    Drag(corner, corner + glm::vec2(30.0f, 30.0f));
    // The centre stays where it is, so pulling the corner out by 30 adds 30 to the half size and
    // 60 to the whole.
    EXPECT_NEAR(At("KI").size, size + 60.0f, 0.01f);
    EXPECT_EQ(At("KI").centre, glm::vec2(640.0f, 400.0f));

    // Two fingers pinch it smaller.
    const float big = At("KI").size;
    const glm::vec2 c = At("KI").centre;
    // The fingers start 80 units apart and end 40 apart. The size follows that ratio, so it is
    // halved.
    engine::EventSystem::PointerDown(0, Screen(c + glm::vec2(-40.0f, 0.0f)));
    engine::EventSystem::PointerDown(1, Screen(c + glm::vec2(40.0f, 0.0f)));
    world.game().Frames(1);
    engine::EventSystem::PointerMove(0, Screen(c + glm::vec2(-20.0f, 0.0f)));
    engine::EventSystem::PointerMove(1, Screen(c + glm::vec2(20.0f, 0.0f)));
    world.game().Frames(1);
    EXPECT_NEAR(At("KI").size, big * 0.5f, 1.0f);
    engine::EventSystem::PointerUp(1, Screen(c + glm::vec2(20.0f, 0.0f)));
    engine::EventSystem::PointerUp(0, Screen(c + glm::vec2(-20.0f, 0.0f)));
    world.game().Frames(1);
    // The fingers are lifted one after the other, and the one left alone must neither resize the
    // control nor begin a new change.
    EXPECT_NEAR(At("KI").size, big * 0.5f, 1.0f);

    // Saved for this device: the file holds what the screen shows.
    ASSERT_NE(engine::UiTestDriver::FindByPath("MenuCanvas/DialogManager/OnSetting/TouchLayout/Bar/BtnTouchSave"), nullptr);
    ASSERT_TRUE(engine::UiTestDriver::ClickPath("MenuCanvas/DialogManager/OnSetting/TouchLayout/Bar/BtnTouchSave").ok);
    EXPECT_FALSE(editor->dirty());
    // Loaded through the editor's own key, while the log line below is checked against the current
    // device's key, so the two have to be the same.
    const Layout::Loaded saved = Layout::Load(editor->deviceKey());
    EXPECT_TRUE(saved.fromFile);
    ExpectSame(saved.controls, editor->layout());
    EXPECT_TRUE(world.game().log().Contains("touch layout: saved for " + Layout::CurrentDeviceKey()));
}

TEST_F(TouchLayoutScreen, KeysTakeMoveResizeAndPutBackAControl) {
    const size_t stick = Index("Stick");
    engine::FocusNavigator::Focus(editor->parts[Index("ATK")].focus.Get());
    world.game().Frames(1);
    // Focus alone selects a control. Moving it needs a separate step, taking it with SUBMIT.
    EXPECT_EQ(editor->selected(), static_cast<int>(Index("ATK")));
    engine::FocusNavigator::Focus(editor->parts[stick].focus.Get());
    world.game().Frames(1);
    // A copy, because At() refers to the live layout and would move along with the control.
    const Control start = At("Stick");

    // Enter takes it; up twice, right once, one size bigger.
    Tap("SUBMIT");
    ASSERT_TRUE(editor->taken());
    Push("Vertical", 2);
    Push("Horizontal");
    Tap(TouchLayoutEditor::kBiggerButton);
    // Each push moves the control by one kKeyStep: one to the right and two up.
    EXPECT_EQ(At("Stick").centre, start.centre + glm::vec2(TouchLayoutEditor::kKeyStep, 2.0f * TouchLayoutEditor::kKeyStep));
    EXPECT_EQ(At("Stick").size, start.size + TouchLayoutEditor::kSizeStep);
    // The focus stayed on the taken control.
    EXPECT_EQ(engine::FocusNavigator::focused(), editor->parts[stick].focus.Get());

    // Escape puts it back where it was.
    Tap("BACK");
    // With a control taken, BACK only undoes its move and its new size. The editor itself stays
    // open.
    EXPECT_FALSE(editor->taken());
    EXPECT_EQ(At("Stick").centre, start.centre);
    EXPECT_EQ(At("Stick").size, start.size);
    EXPECT_TRUE(editor->gameObject().activeSelf());

    // Taken again, moved up, put down with Enter.
    Tap("SUBMIT");
    Push("Vertical");
    Tap("SUBMIT");
    EXPECT_FALSE(editor->taken());
    // This place, one step above the start, has been accepted by putting the control down, so it
    // is the one the refusal below returns to.
    EXPECT_EQ(At("Stick").centre, start.centre + glm::vec2(0.0f, TouchLayoutEditor::kKeyStep));

    // Right into CHARGE: put down, refused, back.
    Tap("SUBMIT");
    // A taken control may pass over others on its way. The overlap is judged when it is put down,
    // which is why the refusal appears after the second SUBMIT.
    Push("Horizontal", 6);
    Tap("SUBMIT");
    EXPECT_EQ(At("Stick").centre, start.centre + glm::vec2(0.0f, TouchLayoutEditor::kKeyStep));
    EXPECT_NE(Info().find("REFUSED: STICK would cover CHARGE"), std::string::npos) << Info();

    // Opacity by its buttons.
    ASSERT_TRUE(engine::UiTestDriver::ClickPath("MenuCanvas/DialogManager/OnSetting/TouchLayout/Bar/BtnOpacityLess").ok);
    // The button acts on the selected control even though it is no longer taken. The stick starts
    // fully opaque, so one press leaves 1 minus one step.
    EXPECT_NEAR(At("Stick").opacity, 1.0f - TouchLayoutEditor::kOpacityStep, 1e-5f);
}

TEST_F(TouchLayoutScreen, BackWithChangesAsksToSaveDiscardOrStay) {
    Drag(At("KI").centre, {640.0f, 420.0f});
    ASSERT_TRUE(editor->dirty());
    Tap("BACK");
    ASSERT_TRUE(editor->promptShown());
    EXPECT_TRUE(editor->gameObject().activeSelf());
    // Back again: keep editing, the change still there.
    Tap("BACK");
    // A second BACK answers the question with staying: it closes the prompt, not the editor, and
    // discards nothing.
    EXPECT_FALSE(editor->promptShown());
    EXPECT_EQ(At("KI").centre, glm::vec2(640.0f, 420.0f));

    // Discard: out, nothing written; the next visit shows the saved (default) layout.
    Tap("BACK");
    ASSERT_TRUE(engine::UiTestDriver::ClickPath("MenuCanvas/DialogManager/OnSetting/TouchLayout/Prompt/BtnPromptDiscard").ok);
    EXPECT_FALSE(editor->gameObject().activeSelf());
    EXPECT_TRUE(settings->PANEL_MAIN->activeSelf());
    EXPECT_FALSE(engine::DataDirectory::Exists(Layout::kFileName));
    // Opening the editor again reads the layout afresh, so the discarded change must not survive
    // in the editor object, which the test keeps using through the same pointer.
    settings->OnTouchLayout();
    ExpectSame(editor->layout(), Layout::Defaults());

    // Save from the question: written, then out.
    Drag(At("KI").centre, {640.0f, 420.0f});
    Tap("BACK");
    ASSERT_TRUE(engine::UiTestDriver::ClickPath("MenuCanvas/DialogManager/OnSetting/TouchLayout/Prompt/BtnPromptSave").ok);
    EXPECT_FALSE(editor->gameObject().activeSelf());
    // Read back from the file, since the editor's own list would show the new place whether or not
    // it had been written.
    EXPECT_EQ(Layout::Load(Layout::CurrentDeviceKey()).controls[Index("KI")].centre, glm::vec2(640.0f, 420.0f));

    // RESET TO DEFAULTS, then back: asked again, since the saved layout differs.
    settings->OnTouchLayout();
    ASSERT_TRUE(engine::UiTestDriver::ClickPath("MenuCanvas/DialogManager/OnSetting/TouchLayout/Bar/BtnTouchReset").ok);
    // The reset changes the layout in the editor only. The file still has KI at 640, 420, and that
    // difference is what brings up the question.
    ExpectSame(editor->layout(), Layout::Defaults());
    Tap("BACK");
    EXPECT_TRUE(editor->promptShown());
    // With nothing changed, back leaves at once.
    Tap("BACK");
    // The BACK before this closed the question and left the unsaved reset in place. Opening the
    // editor again replaces it with the stored layout, so nothing differs and the next BACK leaves
    // without asking.
    settings->OnTouchLayout();  // the saved layout again
    Tap("BACK");
    EXPECT_FALSE(editor->gameObject().activeSelf());
}

}  // namespace
