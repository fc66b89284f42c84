/*
 * Checks how RectTransform turns anchors, pivot, size delta and anchored position into a rectangle
 * on the canvas. Elements are placed through the fixture's helpers, then read back as world
 * corners or probed with points. Canvas coordinates have y up, and the fixture's canvas centre
 * lies at (640, 360), from which the expected numbers follow.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;

// The world (canvas) rectangle of an element, from its corners.
Rect WorldRect(const RectTransform& rt) {
    // Corner 0 is taken as the bottom-left and corner 2 as the top-right, so the result is
    // meaningful only for elements that are not rotated.
    const auto c = rt.GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

class LayoutTest : public uitest::UiFixture {};

TEST_F(LayoutTest, AnchorsPivotAndPositionPlaceTheRectangle) {
    // A 400x200 panel with its bottom-left corner at canvas (100, 50).
    GameObject* panel = Element(canvas, "Panel", {0.f, 0.f}, {0.f, 0.f}, {400.f, 200.f});
    Rt(panel).SetPivot({0.f, 0.f});
    Rt(panel).SetAnchoredPosition({100.f, 50.f});
    // The expected child rectangles are all worked out from this panel, so the test stops here if
    // it is misplaced.
    ASSERT_EQ(WorldRect(Rt(panel)), (Rect{100.f, 50.f, 400.f, 200.f}));

    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    // The panel spans (100, 50) to (500, 250). In the top-right case the pivot lands at (490,
    // 240), and taking off the size 50x20 gives (440, 220). With stretched anchors the size is a
    // difference from the anchor span: 400 - 20 = 380 wide and 200 - 40 = 160 high.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 40.f}, {250.f, 130.f, 100.f, 40.f}},
        {"top-right corner, pivot there", {1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {-10.f, -10.f}, {50.f, 20.f},
         {440.f, 220.f, 50.f, 20.f}},
        {"stretched with margins", {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {-20.f, -40.f},
         {110.f, 70.f, 380.f, 160.f}},
        {"left half", {0.f, 0.f}, {0.5f, 1.f}, {0.f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}, {100.f, 50.f, 200.f, 200.f}},
        {"bottom strip moved up", {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 30.f}, {0.f, 25.f},
         {100.f, 80.f, 400.f, 25.f}},
    };
    for (const Case& c : cases) {
        GameObject* child = panel->AddChild(c.what);
        auto* rt = child->AddComponent<RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.size);
        rt->SetAnchoredPosition(c.position);
        EXPECT_EQ(WorldRect(*rt), c.expected) << c.what;
        // The position must read back as it was set, also where the anchors are stretched.
        EXPECT_EQ(rt->anchoredPosition(), c.position) << c.what;
    }
}

TEST_F(LayoutTest, ResizingAParentKeepsChildrenAnchored) {
    GameObject* panel = Element(canvas, "Panel", {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 200.f});
    GameObject* corner = Element(panel, "Corner", {1.f, 1.f}, {-20.f, -20.f}, {40.f, 40.f});
    GameObject* fill = panel->AddChild("Fill");
    fill->AddComponent<RectTransform>()->Stretch();

    Rt(panel).SetSizeDelta({600.f, 300.f});
    EXPECT_EQ(Rt(corner).anchoredPosition(), glm::vec2(-20.f, -20.f));
    // The resized panel spans (340, 210) to (940, 510). The corner's centre sits 20 units inside
    // the top-right, at (920, 490), so its 40x40 rectangle starts at (900, 470).
    EXPECT_EQ(WorldRect(Rt(corner)), (Rect{900.f, 470.f, 40.f, 40.f}));
    EXPECT_EQ(WorldRect(Rt(fill)), (Rect{340.f, 210.f, 600.f, 300.f}));

    // Moving the transform directly moves the anchored position with it.
    Rt(corner).SetLocalPosition({0.f, 0.f, 0.f});
    // Local zero is the parent's centre, while the anchor sits at (300, 150) from there, hence the
    // negative offset.
    EXPECT_EQ(Rt(corner).anchoredPosition(), glm::vec2(-300.f, -150.f));
}

TEST_F(LayoutTest, RotatedElementHitsByItsOwnShape) {
    GameObject* wheel = Element(canvas, "Wheel", {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 20.f});
    EXPECT_TRUE(Rt(wheel).ContainsWorldPoint({730.f, 360.f}));
    // Unrotated, the wheel covers x 540..740 and y 350..370. A quarter turn makes that x 630..650
    // and y 260..460, so the two probe points swap.
    Rt(wheel).SetLocalEulerAngles({0.f, 0.f, 90.f});
    EXPECT_FALSE(Rt(wheel).ContainsWorldPoint({730.f, 360.f}));
    EXPECT_TRUE(Rt(wheel).ContainsWorldPoint({640.f, 450.f}));
}

}  // namespace
