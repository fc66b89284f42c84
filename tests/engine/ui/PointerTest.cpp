/*
 * Drives buttons with simulated pointer input and checks who receives a press, what counts as a
 * click and how the tint reacts. Input enters either through EventSystem with screen positions or
 * through UiTestDriver with a hierarchy path, which also reports whether the tap reached its
 * target. Buttons made by the fixture share the canvas centre unless moved, so sibling order
 * decides which lies on top. Listeners count into local variables of the test.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "UiFixture.h"

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::EventSystem;
using engine::GameObject;
using engine::Image;
using engine::UiTestDriver;

class PointerTest : public uitest::UiFixture {
protected:
    // A 200x80 button centred at canvas (640, 360) that counts its clicks.
    GameObject* MakeButton(GameObject* parent, const std::string& name, int& clicks) {
        GameObject* o = Element(parent, name, {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 80.f});
        o->AddComponent<Image>();
        // The listener holds a reference to the counter, so the counter has to outlive any click
        // on this button.
        o->AddComponent<Button>()->onClick().AddListener([&clicks] { ++clicks; });
        return o;
    }
};

TEST_F(PointerTest, ClickAtTheCentreFiresTheListenerOnce) {
    int clicks = 0;
    MakeButton(canvas, "Play", clicks);
    const engine::UiClickResult r = EventSystem::ClickAt({640.f, 360.f});
    EXPECT_EQ(clicks, 1);
    // Stops the test before the receiver is dereferenced on the next line.
    ASSERT_NE(r.receiver, nullptr);
    EXPECT_EQ(r.receiver->gameObject().name(), "Play");

    // The button spans x 540..740, so 741 misses it by one unit.
    EventSystem::ClickAt({640.f + 101.f, 360.f});  // just outside the right edge
    EXPECT_EQ(clicks, 1);

    const engine::UiPathClick byPath = UiTestDriver::ClickPath("Canvas/Play");
    EXPECT_TRUE(byPath.ok) << byPath.error;
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, ClickFollowsTheLetterboxedScreenScale) {
    // At 1.5 times the reference size the canvas centre moves to pixel (960, 540) and the button
    // covers 300x120 pixels. The fixture resets the screen, so the new size does not leak into
    // other tests.
    engine::Screen::SetSize(1920, 1080);
    int clicks = 0;
    MakeButton(canvas, "Play", clicks);
    EventSystem::ClickAt({960.f, 540.f});
    EventSystem::ClickAt({640.f + 150.f, 360.f});  // inside in reference units, outside at 1.5x
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, PressAndReleaseOnDifferentElementsIsNoClick) {
    int a = 0, b = 0;
    MakeButton(canvas, "A", a);
    GameObject* right = MakeButton(canvas, "B", b);
    Rt(right).SetAnchoredPosition({300.f, 0.f});
    // A spans x 540..740 and B spans 840..1040. Both calls use pointer id 0, so this is one press
    // that ends on another element, and neither counter may move.
    EventSystem::PointerDown(0, {640.f, 360.f});
    EventSystem::PointerUp(0, {940.f, 360.f});
    EXPECT_EQ(a + b, 0);
}

TEST_F(PointerTest, NonInteractableGroupSwallowsTheClick) {
    int below = 0, inGroup = 0;
    MakeButton(canvas, "Below", below);
    // Added after Below, so the panel's button lies on top of it at the same spot.
    GameObject* panel = Element(canvas, "Panel", {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 400.f});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    MakeButton(panel, "Ok", inGroup);

    const engine::UiPathClick r = UiTestDriver::ClickPath("Canvas/Panel/Ok");
    EXPECT_TRUE(r.ok) << r.error;  // the tap reached the button, which refused it
    EXPECT_EQ(inGroup, 0);
    EXPECT_EQ(below, 0);  // and nothing beneath got it either

    // Interactability is looked up at the time of the tap, so the existing button works again
    // without being rebuilt.
    group->SetInteractable(true);
    UiTestDriver::ClickPath("Canvas/Panel/Ok");
    EXPECT_EQ(inGroup, 1);

    // A group that lets the pointer through hands the tap to what lies beneath.
    group->SetBlocksRaycasts(false);
    // The result is ignored on purpose of the case: the tap is aimed at Ok but lands on Below, and
    // the counters tell the two apart.
    UiTestDriver::ClickPath("Canvas/Panel/Ok");
    EXPECT_EQ(inGroup, 1);
    EXPECT_EQ(below, 1);
}

TEST_F(PointerTest, CoveredButtonIsReportedAndNotClicked) {
    int clicks = 0;
    MakeButton(canvas, "Play", clicks);
    GameObject* cover = Element(canvas, "Curtain", {0.5f, 0.5f}, {0.f, 0.f}, {1280.f, 720.f});
    // An Image alone, without a Button, is enough to catch the pointer, and the curtain covers the
    // whole 1280x720 canvas as a later sibling.
    cover->AddComponent<Image>();
    const engine::UiPathClick r = UiTestDriver::ClickPath("Canvas/Play");
    EXPECT_FALSE(r.ok);
    // The error has to name the element in the way, not just state that the click failed.
    EXPECT_NE(r.error.find("Curtain"), std::string::npos) << r.error;
    EXPECT_EQ(clicks, 0);

    cover->SetActive(false);
    EXPECT_TRUE(UiTestDriver::ClickPath("Canvas/Play").ok);
    EXPECT_EQ(clicks, 1);
    // A path that matches no element also ends in a failed result.
    EXPECT_FALSE(UiTestDriver::ClickPath("Canvas/Nothing").ok);
}

TEST_F(PointerTest, RemovedListenersAreNotCalled) {
    int clicks = 0;
    GameObject* o = MakeButton(canvas, "Play", clicks);
    auto* button = o->GetComponent<Button>();
    int second = 0;
    // The returned id is the handle for removing just this listener; the one added by MakeButton
    // stays.
    const auto id = button->onClick().AddListener([&second] { ++second; });
    EventSystem::ClickAt({640.f, 360.f});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(button->onClick().RemoveListener(id));
    EventSystem::ClickAt({640.f, 360.f});
    EXPECT_EQ(second, 1);
    button->onClick().RemoveAllListeners();
    EventSystem::ClickAt({640.f, 360.f});
    // Three taps were made, but the last came after all listeners were gone, so the first counter
    // stops at 2.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->onClick().listenerCount(), 0u);
}

TEST_F(PointerTest, ButtonTintFollowsHoverPressAndDisabled) {
    int clicks = 0;
    GameObject* o = MakeButton(canvas, "Play", clicks);
    auto* button = o->GetComponent<Button>();
    engine::ColorBlock colors;
    colors.highlighted = {0.9f, 0.9f, 0.9f, 1.f};
    colors.pressed = {0.5f, 0.5f, 0.5f, 1.f};
    colors.disabled = {0.3f, 0.3f, 0.3f, 0.5f};
    // Without a fade the tint reaches its target within the single world step made after each
    // action.
    colors.fadeDuration = 0.f;
    button->SetColors(colors);
    auto* image = o->GetComponent<Image>();
    image->SetColor({1.f, 0.f, 0.f, 1.f});

    struct Step {
        const char* what;
        std::function<void()> act;
        engine::Color tint;
    };
    // The order matters, since each step starts from the state the one before left. After the
    // release the mouse is still over the button, so the tint returns to highlighted, and only
    // moving away gives normal.
    const Step steps[] = {
        {"mouse over", [] { EventSystem::PointerMove(engine::PointerEventData::kMouse, {640.f, 360.f}); }, colors.highlighted},
        {"mouse down", [] { EventSystem::PointerDown(engine::PointerEventData::kMouse, {640.f, 360.f}); }, colors.pressed},
        {"mouse up", [] { EventSystem::PointerUp(engine::PointerEventData::kMouse, {640.f, 360.f}); }, colors.highlighted},
        {"mouse away", [] { EventSystem::PointerMove(engine::PointerEventData::kMouse, {10.f, 10.f}); }, colors.normal},
        {"disabled", [button] { button->SetInteractable(false); }, colors.disabled},
    };
    for (const Step& s : steps) {
        s.act();
        // The tint is read after a world step, not straight after the input.
        world.Step();
        EXPECT_EQ(image->tint(), s.tint) << s.what;
    }
    EXPECT_EQ(image->color(), engine::Color(1.f, 0.f, 0.f, 1.f));  // the tint never overwrites the colour
    // The mouse down and up steps together make up the one click.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
