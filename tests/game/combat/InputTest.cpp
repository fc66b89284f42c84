/*
 * Checks how raw axes and buttons become the values fighters read from InputManager. The stick
 * test updates an input object by hand, while the button test lets the scene's frames update the
 * player's own.
 */
#include <gtest/gtest.h>

#include "game/combat/InputManager.h"
#include "game/combat/PlayerControl.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

TEST(Input, TheStickCarriesOnlyADirection) {
    testing_support::TestGame game;
    InputManager input;
    struct Case {
        float x, y, expectedX, expectedY;
    };
    // The length is divided out: (0.3, 0.4) is 0.5 long and gives (0.6, 0.8). The pair of 0.000007
    // is about 0.0000099 long and counts as no push at all, so stick noise gives no direction.
    for (const Case c : {Case{0.3f, 0.0f, 1.0f, 0.0f}, Case{0.3f, 0.4f, 0.6f, 0.8f}, Case{-1.0f, 0.0f, -1.0f, 0.0f},
                         Case{0.000007f, 0.000007f, 0.0f, 0.0f}, Case{0.0f, 0.0f, 0.0f, 0.0f}}) {
        game.Axis("Horizontal", c.x);
        game.Axis("Vertical", c.y);
        input.UpdateInput();
        EXPECT_NEAR(input.moveX, c.expectedX, 1e-6f) << c.x << "," << c.y;
        EXPECT_NEAR(input.moveY, c.expectedY, 1e-6f) << c.x << "," << c.y;
        EXPECT_EQ(input.isStickNeutral(), c.expectedX == 0.0f && c.expectedY == 0.0f);
    }
}

TEST(Input, PressesLastOneFrameHoldsLastWhileHeld) {
    testing_support::TestGame game;
    testing_support::FightScene scene;
    const InputManager& input = *scene.player().inputCtr;
    game.Press("BLOCK");
    game.Frames(1);
    EXPECT_TRUE(input.blockPress);
    EXPECT_TRUE(input.blockHold);
    // The button is still down, but a press belongs only to the frame that first saw it.
    game.Frames(1);
    EXPECT_FALSE(input.blockPress);
    EXPECT_TRUE(input.blockHold);
    game.Release("BLOCK");
    // The tap's own frame also picks up the release above, so both changes can be read straight
    // after it.
    game.Tap("SCREEN_TAB");
    EXPECT_TRUE(input.screenTab);
    EXPECT_FALSE(input.blockHold);
    game.Frames(1);
    EXPECT_FALSE(input.screenTab);
}
