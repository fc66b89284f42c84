/*
 * Checks that a frame built between two world steps draws objects partway between where they were
 * drawn at the last whole step and where they are now. Each test steps the world, builds a frame
 * at 1 to record the starting positions, steps again, moves something and then builds frames at
 * fractions. Positions are read back from the vertices in the render list, so they are in pixels,
 * with the world origin at x = 640.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/FrameRenderer.h"

namespace {

using engine::FrameRenderer;

// A camera at 100 pixels per unit looking at the origin, and one square shape to move about.
class FramesBetweenStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Reset();
        auto cam = std::make_unique<engine::GameObject>("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        // Half the view height is 3.6 units, so 720 pixels cover 7.2 units, which gives 100 pixels
        // per unit.
        camera->SetOrthographicSize(3.6f);
        world.Adopt(std::move(cam));
        auto box = std::make_unique<engine::GameObject>("Box");
        shape = box->AddComponent<engine::ShapeRenderer>();
        shape->SetRectangle({1.f, 1.f});
        world.Adopt(std::move(box));
    }

    // The view x of the box's centre in a frame built `between` steps.
    float BoxCentreX(float between) {
        // A build at 1 also records where things were drawn, and later fractions start from there.
        // Exactly four vertices are expected, so their mean is the centre of the square.
        FrameRenderer::Build(list, 1280.f, 720.f, between);
        EXPECT_EQ(list.vertices().size(), 4u);
        float sum = 0.f;
        for (const engine::RenderVertex& v : list.vertices()) sum += v.x;
        return sum / 4.f;
    }

    engine::Transform& box() { return shape->transform(); }

    engine::World world;
    engine::Camera* camera = nullptr;
    engine::ShapeRenderer* shape = nullptr;
    engine::RenderList list;
};

TEST_F(FramesBetweenStepsTest, AFrameBetweenStepsDrawsTheMoverOnItsWayAndTouchesNothing) {
    world.Step();
    EXPECT_FLOAT_EQ(BoxCentreX(1.f), 640.f);
    world.Step();
    box().SetPosition({2.f, 0.f, 0.f});
    // The box went from 0 to 2, so half the way is 1 unit, or 640 + 100. A quarter is 0.5 units,
    // or 690.
    EXPECT_NEAR(BoxCentreX(0.5f), 740.f, 1e-3f);   // halfway: one unit along
    EXPECT_NEAR(BoxCentreX(0.25f), 690.f, 1e-3f);
    EXPECT_EQ(box().position(), glm::vec3(2.f, 0.f, 0.f));  // the object itself stays where it is
    EXPECT_NEAR(BoxCentreX(1.f), 840.f, 1e-3f);
    // The next step starts from there.
    world.Step();
    box().SetPosition({3.f, 0.f, 0.f});
    // Halfway from 2 to 3 is 2.5 units, which gives 640 + 250.
    EXPECT_NEAR(BoxCentreX(0.5f), 890.f, 1e-3f);
}

TEST_F(FramesBetweenStepsTest, TheCameraMovesOnItsWayToo) {
    world.Step();
    // Called to record the camera's starting place; the result is not needed.
    BoxCentreX(1.f);
    world.Step();
    camera->transform().SetPosition({1.f, 0.f, -10.f});
    // With the camera at 0.5 the box at the origin appears half a unit to the left: 640 - 50.
    EXPECT_NEAR(BoxCentreX(0.5f), 590.f, 1e-3f);  // the camera half a unit along
    EXPECT_NEAR(BoxCentreX(1.f), 540.f, 1e-3f);
    EXPECT_EQ(camera->transform().position(), glm::vec3(1.f, 0.f, -10.f));
}

// In these cases the box must appear at its final place even though the frame is built at one
// half. Moving to 2 units is expected at 840, where interpolation would give 740.
TEST_F(FramesBetweenStepsTest, JumpsTurnsAndNewcomersAreShownWhereTheyAre) {
    struct Case {
        const char* what;
        glm::vec3 position;
        glm::vec3 scale;
        bool skipLastStep;  // not drawn at the last whole step
        float expectedX;
    };
    const Case cases[] = {
        {"a teleport", {FrameRenderer::kMaxInterpolatedStep + 1.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, false,
         640.f + (FrameRenderer::kMaxInterpolatedStep + 1.f) * 100.f},
        {"turning around", {2.f, 0.f, 0.f}, {-1.f, 1.f, 1.f}, false, 840.f},
        {"not drawn at the last step", {2.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, true, 840.f},
    };
    for (const Case& c : cases) {
        box().SetPosition({0.f, 0.f, 0.f});
        box().SetLocalScale({1.f, 1.f, 1.f});
        world.Step();
        // Leaving this frame out means the box has no recorded position from the last whole step,
        // so there is nothing to interpolate from.
        if (!c.skipLastStep) BoxCentreX(1.f);
        world.Step();
        box().SetPosition(c.position);
        box().SetLocalScale(c.scale);
        EXPECT_NEAR(BoxCentreX(0.5f), c.expectedX, 1e-2f) << c.what;
    }
}

}  // namespace
