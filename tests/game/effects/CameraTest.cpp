#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/data/HitDirection.h"
#include "game/effects/CameraFxHandle.h"
#include "game/effects/CameraShake.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

}  // namespace

TEST(Camera, ZoomsOutForFightersFarApartAndBack) {
    struct Case {
        glm::vec2 player, npc;
        float size;
    };
    const Case cases[] = {
        {{-100.0f, 34.0f}, {100.0f, 34.0f}, CameraFxHandle::kZoomedOutSize},  // 200 apart
        {{-75.0f, 34.0f}, {75.0f, 34.0f}, CameraFxHandle::kRestSize},         // 150 apart
        {{0.0f, 34.0f}, {20.0f, 160.0f}, CameraFxHandle::kZoomedOutSize},     // far apart in height
    };
    for (const Case& c : cases) {
        TestGame game;
        FightScene::Options o;
        o.playerPosition = c.player;
        o.npcPosition = c.npc;
        FightScene scene(o);
        EXPECT_FLOAT_EQ(scene.camera().minCamHeight, 180.0f * 720.0f / 1280.0f);
        game.Seconds(2.0f);
        EXPECT_FLOAT_EQ(scene.camera().targetOrthographicSize, c.size);
        EXPECT_NEAR(scene.cameraView().orthographicSize(), c.size, 0.5f) << "the view eases to the target";
    }
}

TEST(Camera, FocusesOnOneFighterAndStaysInsideTheArena) {
    TestGame game;
    FightScene::Options o;
    o.playerPosition = {-700.0f, 34.0f};
    o.npcPosition = {100.0f, 200.0f};
    FightScene scene(o);
    CameraFxHandle& camera = scene.camera();
    engine::Transform& rig = camera.transform();

    camera.ShowP2();
    game.Seconds(4.0f);
    EXPECT_FLOAT_EQ(camera.targetOrthographicSize, CameraFxHandle::kRestSize);
    EXPECT_NEAR(rig.position().x, 100.0f, 1e-3f);
    EXPECT_NEAR(rig.position().y, 200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rig.position().z, CameraFxHandle::kCameraZ);

    camera.ShowP1();
    game.Seconds(5.0f);
    const float h = scene.cameraView().orthographicSize();
    const float w = h * scene.cameraView().aspect();
    EXPECT_NEAR(rig.position().x - w, FightScene::kLeft - 20.0f, 1e-3f) << "the left border stops 20 past the wall";
    EXPECT_NEAR(rig.position().y - h, FightScene::kGround - 60.0f, 1e-3f) << "the bottom stops 60 below the ground";

    // The rig never jumps: at most 10 units a frame.
    camera.ResetShow();
    const glm::vec3 before = rig.position();
    game.Frames(1);
    EXPECT_LE(glm::length(rig.position() - before), CameraFxHandle::kMaxStep + 1e-3f);
}

TEST(Camera, ShortShakeAtHalfStrengthFreezesWhilePaused) {
    TestGame game;
    FightScene scene;
    CameraShake& shake = *scene.camera().shake;
    engine::Transform& eye = shake.transform();
    const glm::vec3 rest = eye.localPosition();
    scene.camera().ShakeShort();
    EXPECT_FLOAT_EQ(shake.shakeDuration, 0.15f);
    EXPECT_FLOAT_EQ(shake.shakeAmount, shake.maxShakeAmount * 0.5f);
    game.Frames(1);
    EXPECT_LE(glm::length(eye.localPosition() - rest), shake.maxShakeAmount * 0.5f + 1e-4f);

    engine::Time::SetTimeScale(0.0f);
    const float left = shake.shakeDuration;
    game.Frames(10);
    EXPECT_FLOAT_EQ(shake.shakeDuration, left);
    engine::Time::SetTimeScale(1.0f);
    game.Seconds(0.3f);
    EXPECT_FLOAT_EQ(shake.shakeDuration, 0.0f);
    EXPECT_EQ(eye.localPosition(), rest);

    scene.camera().ShakeNormal();
    EXPECT_FLOAT_EQ(shake.shakeDuration, 0.3f);
    EXPECT_FLOAT_EQ(shake.shakeAmount, shake.maxShakeAmount);
}

TEST(Camera, ADirectedHitShakesAnUndirectedOneDoesNot) {
    TestGame game;
    FightScene scene;
    CameraShake& shake = *scene.camera().shake;
    HitData hit = *scene.player().GetHitData(HitDataIndexName::ATK_COMBO_1);
    hit.hitDirection = HitDirection::None;
    scene.npc().OnGetHit(hit, scene.npc().position());
    EXPECT_FLOAT_EQ(shake.shakeDuration, 0.0f);
    hit.hitDirection = HitDirection::Vertical;
    scene.npc().OnGetHit(hit, scene.npc().position());
    EXPECT_FLOAT_EQ(shake.shakeDuration, CameraShake::kShortShakeDuration);
}
