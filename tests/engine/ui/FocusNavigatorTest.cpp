/*
 * Walks the focus over buttons laid out on a test canvas and checks which button is focused,
 * framed or pressed. The navigator keeps static state and asks a provider for the current scope;
 * the fixture's provider returns its scope member, so a test changes screens by assigning it and
 * calling Refresh. Positions are offsets from the centre of a 1280 by 720 screen with y pointing
 * up, and presses are recorded by name in order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "UiFixture.h"

namespace {

using engine::Button;
using engine::FocusNavigator;
using engine::GameObject;

class FocusTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FocusNavigator::Reset();
        engine::VirtualInput::Reset();
        scope = Element(canvas, "Screen", {0.5f, 0.5f}, {0.f, 0.f}, {1280.f, 720.f});
        FocusNavigator::SetScopeProvider([this] { return scope; });
    }
    void TearDown() override {
        FocusNavigator::Reset();
        UiFixture::TearDown();
    }
    Button* Make(GameObject* parent, const std::string& name, glm::vec2 at, glm::vec2 size = {100.f, 60.f}) {
        GameObject* o = Element(parent, name, {0.5f, 0.5f}, at, size);
        o->AddComponent<engine::Image>();
        Button* b = o->AddComponent<Button>();
        b->onClick().AddListener([this, name] { pressed.push_back(name); });
        return b;
    }
    // A frame that was never made and one that is inactive both count as not shown.
    static bool FrameShown(Button* b) {
        engine::Transform* frame = b->transform().Find(FocusNavigator::kFrameName);
        return frame && frame->gameObject().activeSelf();
    }

    GameObject* scope = nullptr;
    std::vector<std::string> pressed;
};

// A 3 x 2 grid with a back button below it:
//   A B C
//   D E F
//     Back
TEST_F(FocusTest, ArrowsWalkTheNearestButtonAheadAndStopAtTheEdges) {
    // Made before A, so the first focus shows that back buttons are passed over and not merely
    // found late.
    Button* back = Make(scope, "BtnBack", {0.f, -250.f});
    Button* a = Make(scope, "A", {-200.f, 100.f});
    Button* b = Make(scope, "B", {0.f, 100.f});
    Make(scope, "C", {200.f, 100.f});
    Button* d = Make(scope, "D", {-200.f, -20.f});
    Button* e = Make(scope, "E", {0.f, -20.f});
    Button* f = Make(scope, "F", {200.f, -20.f});

    FocusNavigator::Refresh();
    EXPECT_EQ(FocusNavigator::focused(), a) << "the first button that is not a back button";
    EXPECT_TRUE(FrameShown(a));
    EXPECT_FALSE(FocusNavigator::Move({-1.f, 0.f})) << "nothing lies left of A";
    EXPECT_EQ(FocusNavigator::focused(), a);

    // With y up, {0, -1} moves down. Under F nothing lies straight ahead, so the diagonal Back is
    // taken; from Back the way up leads to E, directly above it.
    const struct {
        glm::vec2 dir;
        Button* to;
    } steps[] = {{{1.f, 0.f}, b}, {{0.f, -1.f}, e}, {{1.f, 0.f}, f}, {{0.f, -1.f}, back}, {{0.f, 1.f}, e},
                 {{-1.f, 0.f}, d}};
    for (const auto& s : steps) {
        EXPECT_TRUE(FocusNavigator::Move(s.dir));
        EXPECT_EQ(FocusNavigator::focused(), s.to) << s.to->gameObject().name();
    }
    EXPECT_TRUE(FrameShown(d));
    EXPECT_FALSE(FrameShown(b)) << "only the focused button shows the frame";

    // An inactive or non-interactable button is skipped: right of D the nearest usable one is B, up the diagonal.
    e->gameObject().SetActive(false);
    f->SetInteractable(false);
    EXPECT_TRUE(FocusNavigator::Move({1.f, 0.f}));
    // From D at (-200, -20), B lies 200 across and 120 up, about 233 away; Back is about 305 and C
    // about 418 away.
    EXPECT_EQ(FocusNavigator::focused(), b);
}

TEST_F(FocusTest, SubmitPressesTheFocusAndBackPressesTheBackButtonOrTheFallback) {
    Make(scope, "Play", {0.f, 100.f});
    Make(scope, "BtnClose", {0.f, -100.f});
    int fallbacks = 0;
    FocusNavigator::SetBackFallback([&](GameObject*) { ++fallbacks; });
    // No Refresh came first: Submit settles the focus on Play itself, and Back then finds BtnClose
    // without the focus having been moved there.
    EXPECT_TRUE(FocusNavigator::Submit());
    EXPECT_TRUE(FocusNavigator::Back());
    EXPECT_EQ(pressed, (std::vector<std::string>{"Play", "BtnClose"}));
    EXPECT_EQ(fallbacks, 0);

    // Without a back button BACK runs the fallback, CANCEL does nothing.
    scope->transform().Find("BtnClose")->gameObject().SetActive(false);
    // The argument says whether the fallback may run: with false nothing happens and the result is
    // false.
    EXPECT_FALSE(FocusNavigator::Back(false));
    EXPECT_TRUE(FocusNavigator::Back(true));
    EXPECT_EQ(fallbacks, 1);

    // The same through the virtual controls, one press per frame it went down.
    engine::VirtualInput::SetButton(engine::InputSource::Keyboard, FocusNavigator::kSubmitButton, true);
    engine::VirtualInput::Latch();
    FocusNavigator::Tick();
    // The button is still held, so this second frame has no new press; the count goes from two to
    // three, not four.
    engine::VirtualInput::Latch();
    FocusNavigator::Tick();
    EXPECT_EQ(pressed.size(), 3u);
    EXPECT_EQ(pressed.back(), "Play");
}

TEST_F(FocusTest, NamesAndFlagsMakeBackButtons) {
    const struct {
        const char* name;
        bool back;
    } cases[] = {{"BtnBack", true}, {"btn_close", true}, {"BtnCancel", true}, {"BtnNo", true},
                 {"BtnNoel", false}, {"BtnBackground", false}, {"BtnOK", false}};
    // The word after the prefix must match whole: BtnNo counts and BtnNoel does not, BtnBack
    // counts and BtnBackground does not. Neither the lower case nor the underscore of btn_close
    // matters.
    for (const auto& c : cases) {
        Button* b = Make(scope, c.name, {0.f, 0.f});
        EXPECT_EQ(FocusNavigator::IsBackButton(*b), c.back) << c.name;
    }
    Button* exit = Make(scope, "BtnExit", {0.f, 0.f});
    exit->SetBackButton(true);
    EXPECT_TRUE(FocusNavigator::IsBackButton(*exit));
}

TEST_F(FocusTest, ANewScopeTakesItsOwnFocusAndTheOldOneComesBack) {
    Make(scope, "One", {-200.f, 0.f});
    Button* two = Make(scope, "Two", {200.f, 0.f});
    FocusNavigator::Refresh();
    FocusNavigator::Move({1.f, 0.f});
    ASSERT_EQ(FocusNavigator::focused(), two);

    GameObject* dialog = Element(canvas, "Dialog", {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 300.f});
    Button* ok = Make(dialog, "BtnOK", {0.f, 0.f});
    GameObject* screen = scope;
    scope = dialog;
    FocusNavigator::Refresh();
    EXPECT_EQ(FocusNavigator::focused(), ok);
    EXPECT_FALSE(FrameShown(two));
    // Buttons outside the scope are out of reach.
    EXPECT_FALSE(FocusNavigator::Move({1.f, 0.f}));

    scope = screen;
    FocusNavigator::Refresh();
    EXPECT_EQ(FocusNavigator::focused(), two) << "the screen's last focus is remembered";

    // A tap moves the focus to the tapped button.
    engine::EventSystem::ClickAt({640.f - 200.f, 360.f});
    // The tap lands at 640 - 200 = 440, the centre of One and outside BtnOK, which spans 590 to
    // 690.
    EXPECT_EQ(FocusNavigator::focused()->gameObject().name(), "One");
    EXPECT_EQ(pressed.back(), "One");
}

TEST_F(FocusTest, AFocusedTileScrollsIntoViewAndHiddenRowsLetThePointerThrough) {
    // A viewport two rows high over a list of five rows of 100 units.
    GameObject* viewport = Element(scope, "List", {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 200.f});
    auto* list = viewport->AddComponent<engine::ScrollRect>();
    GameObject* content = Element(viewport, "Content", {0.5f, 1.f}, {0.f, 0.f}, {300.f, 500.f});
    // With its pivot and anchor at the top, the content hangs down from the viewport's top edge;
    // row centres lie at -50, -150 and so on to -450.
    Rt(content).SetPivot({0.5f, 1.f});
    Rt(content).SetAnchoredPosition({0.f, 0.f});
    list->SetContent(&Rt(content));
    std::vector<Button*> rows;
    for (int i = 0; i < 5; ++i) {
        GameObject* row = Element(content, "Row" + std::to_string(i), {0.5f, 1.f}, {0.f, -50.f - 100.f * i}, {300.f, 100.f});
        row->AddComponent<engine::Image>();
        rows.push_back(row->AddComponent<Button>());
    }
    list->UpdateVisibility();
    EXPECT_FLOAT_EQ(list->scrollRange(), 300.f);
    EXPECT_EQ(engine::EventSystem::Raycast({640.f, 360.f + 50.f}).object, &rows[0]->gameObject());
    // The viewport spans y from 260 to 460. Row 2 lies at 160 to 260, so 210 would hit it if
    // hidden rows took the pointer.
    EXPECT_EQ(engine::EventSystem::Raycast({640.f, 360.f - 150.f}).object, nullptr) << "row 2 is hidden";

    FocusNavigator::Refresh();
    ASSERT_EQ(FocusNavigator::focused(), rows[0]);
    for (int i = 1; i < 5; ++i) ASSERT_TRUE(FocusNavigator::Move({0.f, -1.f})) << i;
    EXPECT_EQ(FocusNavigator::focused(), rows[4]);
    EXPECT_FLOAT_EQ(list->normalizedPosition(), 1.f) << "scrolled to the bottom";
    EXPECT_EQ(engine::EventSystem::Raycast({640.f, 360.f - 50.f}).object, &rows[4]->gameObject());
    // Scrolled by 500 - 200 = 300, row 4 covers 260 to 360 and row 3 covers 360 to 460.
    EXPECT_EQ(engine::EventSystem::Raycast({640.f, 360.f + 50.f}).object, &rows[3]->gameObject());
    ASSERT_TRUE(FocusNavigator::Move({0.f, 1.f}));
    ASSERT_TRUE(FocusNavigator::Move({0.f, 1.f}));
    EXPECT_EQ(FocusNavigator::focused(), rows[2]);
    // Row 3 was already in view, so only row 2 scrolls, by its 100 units: (300 - 100) / 300 = 2/3.
    EXPECT_FLOAT_EQ(list->normalizedPosition(), 2.f / 3.f) << "the least scroll that shows row 2";
}

}  // namespace
