/*
 * Checks that the marker hangs at kLift over the player's fighter and that its top stays under the
 * HUD's bars, both near the start position and after a climb. World points go through the main
 * camera to the screen and on to canvas units in CanvasY, where they are compared with kFreeTop.
 * The fixture starts a versus fight and lets the camera settle first, while the layout test
 * compares constants and needs no game.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "game/combat/BaseCharacter.h"
#include "game/content/battle/PlayerMarker.h"
#include "game/effects/CameraFxHandle.h"
#include "game/match/InGameManager.h"
#include "support/BattleWorld.h"

namespace {

using content::PlayerMarker;

// The canvas height below which the HUD's top bars leave the picture free.
constexpr float kFreeTop = engine::Canvas::kReferenceHeight * (1.0f - CameraFxHandle::kHudTopShare);

// The conversion to vec2 drops the depth. Canvas y grows upwards: a point under the HUD's bars
// gives at most kFreeTop, and one above the picture's lower edge at least 0.
float CanvasY(const engine::Camera& camera, glm::vec3 world) {
    return engine::Canvas::ScreenToCanvas(glm::vec2(camera.WorldToScreenPoint(world))).y;
}

class PlayerMarkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // fight that has started.
        ASSERT_TRUE(battle.StartVersusFight());
        battle.game().Seconds(1.5f);  // the camera settles on the fighters
    }

    match_test::BattleWorld battle;
};

}  // namespace

TEST(PlayerMarkerLayout, TheTagFitsInTheRoomTheCameraKeepsOverAFighter) {
    // At full growth the tag's top is kLift + kHeight * kMaxGrowth over the fighter's position.
    // Growth stretches the height but not the lift, which is why only kHeight is multiplied.
    EXPECT_LE(PlayerMarker::kLift + PlayerMarker::kHeight * PlayerMarker::kMaxGrowth, CameraFxHandle::kHeadAbove);
}

TEST_F(PlayerMarkerTest, HangsOverThePlayersFighterClearOfTheHud) {
    engine::GameObject* marker = engine::UiTestDriver::FindByPath(PlayerMarker::kName);
    ASSERT_NE(marker, nullptr);
    engine::GameObject* shapes = engine::UiTestDriver::FindByPath(std::string(PlayerMarker::kName) + "/Shapes");
    ASSERT_NE(shapes, nullptr);
    EXPECT_TRUE(shapes->activeSelf()) << "shown in a fight";
    const BaseCharacter& player = *InGameManager::Current()->playerP1.Get();
    const BaseCharacter& npc = *InGameManager::Current()->npcP2.Get();
    const glm::vec3 over = marker->transform().position() - player.transform().position();
    EXPECT_NEAR(over.x, 0.0f, 1e-3f);
    EXPECT_NEAR(over.y, PlayerMarker::kLift, 1e-3f) << "over the player's fighter, not the opponent's";
    EXPECT_GT(glm::length(glm::vec2(marker->transform().position() - npc.transform().position())), PlayerMarker::kLift);

    // The tag's top and both fighters' heads lie under the HUD's bars, inside the picture.
    const engine::Camera& camera = *engine::Camera::main();
    // The marker's scale may vary from 1 to kMaxGrowth, so the top is worked out from the scale in
    // force and not from the plain kHeight.
    const float scale = marker->transform().localScale().y;
    EXPECT_GE(scale, 1.0f);
    EXPECT_LE(scale, PlayerMarker::kMaxGrowth);
    const glm::vec3 top = marker->transform().position() + glm::vec3(0.0f, PlayerMarker::kHeight * scale, 0.0f);
    EXPECT_LE(CanvasY(camera, top), kFreeTop) << "the tag reaches under the HUD";
    EXPECT_GE(CanvasY(camera, player.transform().position() - glm::vec3(0.0f, CameraFxHandle::kFeetBelow, 0.0f)), 0.0f);

    // The HUD's top bars end where the camera's free area begins.
    for (const char* panel : {"InGameGUI/P1", "InGameGUI/P2"}) {
        engine::GameObject* bars = engine::UiTestDriver::FindByPath(panel);
        ASSERT_NE(bars, nullptr) << panel;
        // The cast needs the panel's transform to be a RectTransform. Corner 0 serves as the
        // panel's lower edge and is compared with kFreeTop directly, without going through the
        // camera.
        const auto corners = static_cast<engine::RectTransform&>(bars->transform()).GetWorldCorners();
        EXPECT_GE(corners[0].y, kFreeTop) << panel << " reaches below the area the camera keeps free";
    }
}

TEST_F(PlayerMarkerTest, FollowsTheFighterUpIntoTheSky) {
    BaseCharacter& player = *InGameManager::Current()->playerP1.Get();
    // The axis keeps its value until it is set again, hence the return to 0. The further second
    // gives the fighter and the camera time to settle before anything is measured.
    battle.game().Axis("Vertical", 1.0f);
    battle.game().Seconds(1.2f);
    battle.game().Axis("Vertical", 0.0f);
    battle.game().Seconds(1.0f);
    // Without this height the checks below would say nothing about following, since a fighter
    // still near the ground could pass them.
    ASSERT_GT(player.transform().position().y, 120.0f) << "the fighter flew up";
    engine::GameObject* marker = engine::UiTestDriver::FindByPath(PlayerMarker::kName);
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(marker->transform().position().y - player.transform().position().y, PlayerMarker::kLift, 1e-3f);
    const engine::Camera& camera = *engine::Camera::main();
    const float scale = marker->transform().localScale().y;
    const glm::vec3 top = marker->transform().position() + glm::vec3(0.0f, PlayerMarker::kHeight * scale, 0.0f);
    EXPECT_LE(CanvasY(camera, top), kFreeTop) << "the camera follows the fighter up, clear of the HUD";
}
