/*
 * Checks the fight camera at two levels. The framing tests feed hand-picked positions to the
 * static Frame and SizeFor and compare the returned view with the fighters' outlines and the
 * arena's borders, so no frame has to run. The other tests build a FightScene, step it through
 * TestGame and read where the rig, the view size and the shake end up. The time scale is static
 * state, so a test that sets it to zero sets it back to one before it goes on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/core/MapInfo.h"
#include "game/data/HitDirection.h"
#include "game/effects/CameraFxHandle.h"
#include "game/effects/CameraShake.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

// Width over height, about 1.78, so a view of size 100 reaches 100 units up and down from its
// centre and about 178 to each side.
constexpr float kAspect = 1280.0f / 720.0f;

// The part of a view the HUD's top bars leave free, in world units.
struct FreeArea {
    // The lower left and the upper right corner; y grows upwards.
    glm::vec2 lo, hi;
};

// The size is half the view's height, so the bars' share is taken from twice the size. With size
// 100 and a share of 0.1, for example, the free area would end 80 above the centre instead of 100,
// while the other three sides keep the full view.
FreeArea FreeAreaOf(glm::vec2 centre, float size) {
    const float halfWidth = size * kAspect;
    return {{centre.x - halfWidth, centre.y - size},
            {centre.x + halfWidth, centre.y + size - 2.0f * size * CameraFxHandle::kHudTopShare}};
}

// A fighter at its root is shown whole: feet, hair and the marker over it, and its arms' reach.
void ExpectShown(const FreeArea& area, glm::vec2 fighter, const char* who, const std::string& where) {
    // Added on both sides of the root, so a fighter at x = 100 needs the view to cover 80 to 120.
    // An outline that just touches an edge still counts as shown.
    constexpr float kBodyHalfWidth = 20.0f;  // world units
    EXPECT_GE(fighter.x - kBodyHalfWidth, area.lo.x) << who << " leaves the view on the left " << where;
    EXPECT_LE(fighter.x + kBodyHalfWidth, area.hi.x) << who << " leaves the view on the right " << where;
    // The root lies between feet and head, so the two distances are separate constants. They come
    // from CameraFxHandle itself, so this check moves along when the camera's own margins are
    // changed.
    EXPECT_GE(fighter.y - CameraFxHandle::kFeetBelow, area.lo.y) << who << "'s feet are cut off " << where;
    EXPECT_LE(fighter.y + CameraFxHandle::kHeadAbove, area.hi.y) << who << " is under the HUD " << where;
}

std::string Where(glm::vec2 a, glm::vec2 b) {
    return "with the player at (" + std::to_string(a.x) + ", " + std::to_string(a.y) + ") and the opponent at (" +
           std::to_string(b.x) + ", " + std::to_string(b.y) + ")";
}

}  // namespace

TEST(CameraFraming, BothFightersStayInsideTheAreaTheHudLeavesFree) {
    TestGame game;
    FightScene scene;
    const MapInfo& map = scene.map();
    struct Case {
        glm::vec2 player, npc;
    };
    const Case cases[] = {
        {{-30.0f, 35.0f}, {30.0f, 35.0f}},     // toe to toe on the floor
        {{-140.0f, 35.0f}, {140.0f, 35.0f}},   // where a fight starts
        {{-200.0f, 35.0f}, {200.0f, 35.0f}},   // a blast's distance
        {{0.0f, 35.0f}, {40.0f, 240.0f}},      // the opponent flies up under the bars
        {{-60.0f, 300.0f}, {60.0f, 320.0f}},   // both high in the sky
        {{-30.0f, 400.0f}, {30.0f, 405.0f}},   // at the ceiling
        {{-700.0f, 35.0f}, {-600.0f, 35.0f}},  // against the left wall
        {{690.0f, 380.0f}, {600.0f, 200.0f}},  // high in the right corner
        {{-150.0f, 35.0f}, {120.0f, 260.0f}},  // apart both ways
    };
    for (const Case& c : cases) {
        // The map is passed in so that the walls and the floor can shift the view. Near a corner
        // the result must satisfy the arena's limits and still show both fighters, which is why
        // both are checked on the same framing.
        const CameraFraming framing = CameraFxHandle::Frame(c.player, c.npc, kAspect, &map);
        const std::string where = Where(c.player, c.npc);
        EXPECT_GE(framing.size, CameraFxHandle::kRestSize) << where;
        EXPECT_LE(framing.size, CameraFxHandle::kZoomedOutSize) << where;
        const FreeArea area = FreeAreaOf(framing.centre, framing.size);
        ExpectShown(area, c.player, "the player", where);
        ExpectShown(area, c.npc, "the opponent", where);
        // The arena's rules hold: the view passes the walls and the floor only by the margins.
        EXPECT_GE(framing.centre.x - framing.size * kAspect, map.left - CameraFxHandle::kArenaMarginSide - 1e-3f) << where;
        // The half width is the size times the aspect, since the size only measures the height.
        // The small allowance absorbs float rounding when the view rests exactly on a limit.
        EXPECT_LE(framing.centre.x + framing.size * kAspect, map.right + CameraFxHandle::kArenaMarginSide + 1e-3f) << where;
        EXPECT_GE(framing.centre.y - framing.size, map.ground - CameraFxHandle::kArenaMarginGround - 1e-3f) << where;
    }
}

TEST(CameraFraming, ZoomFollowsTheDistanceBetweenItsLimits) {
    // Close fighters get the closest view; the view widens with the distance, never past the
    // widest, and never closes in as they move apart.
    EXPECT_FLOAT_EQ(CameraFxHandle::SizeFor({-20.0f, 35.0f}, {20.0f, 35.0f}, kAspect), CameraFxHandle::kRestSize);
    // Both fighters on one spot give a distance of zero, and the size must stay at its lower limit
    // instead of shrinking to nothing.
    EXPECT_FLOAT_EQ(CameraFxHandle::SizeFor({0.0f, 35.0f}, {0.0f, 35.0f}, kAspect), CameraFxHandle::kRestSize);
    // The roots alone are 1200 apart, which would take a size of 600 / 1.78, about 337, to hold
    // without a limit; the result is the widest view instead.
    EXPECT_FLOAT_EQ(CameraFxHandle::SizeFor({-600.0f, 35.0f}, {600.0f, 35.0f}, kAspect), CameraFxHandle::kZoomedOutSize);
    // Height counts as well: here the fighters share the same x and only the 385 units between
    // them vertically widen the view.
    EXPECT_FLOAT_EQ(CameraFxHandle::SizeFor({0.0f, 35.0f}, {0.0f, 420.0f}, kAspect), CameraFxHandle::kZoomedOutSize);
    float last = 0.0f;
    // The pair is spread evenly around x = 0 in steps of 25. Equal neighbours are allowed because
    // the size stays flat at both limits, and starting from zero lets the first distance pass.
    for (float apart = 0.0f; apart <= 800.0f; apart += 25.0f) {
        const float size = CameraFxHandle::SizeFor({-apart * 0.5f, 35.0f}, {apart * 0.5f, 35.0f}, kAspect);
        EXPECT_GE(size, last) << apart << " apart";
        last = size;
    }
    // Where a fight starts, the fighters stand larger than they did with the old fixed view of
    // 260 units of height: more than a quarter of the picture's height each.
    const float start = CameraFxHandle::SizeFor({-140.0f, 35.0f}, {140.0f, 35.0f}, kAspect);
    constexpr float kFighterHeight = 65.0f;  // world units, feet to hair
    // Both checks set the same bound: 65 / (2 * start) is above 0.25 exactly when start is below
    // 130, half of the old 260.
    EXPECT_GT(kFighterHeight / (2.0f * start), 0.25f);
    EXPECT_LT(start, 130.0f);
}

TEST(Camera, SettlesOnTheFramingAndEasesWithoutJumps) {
    struct Case {
        glm::vec2 player, npc;
    };
    const Case cases[] = {
        {{-60.0f, 34.0f}, {60.0f, 34.0f}},
        {{-100.0f, 34.0f}, {100.0f, 34.0f}},
        {{0.0f, 34.0f}, {20.0f, 260.0f}},
        {{-300.0f, 34.0f}, {200.0f, 300.0f}},
    };
    for (const Case& c : cases) {
        // A new game and scene for each case, so the rig eases from its starting place and not
        // from where the last case left it.
        TestGame game;
        FightScene::Options o;
        o.playerPosition = c.player;
        o.npcPosition = c.npc;
        FightScene scene(o);
        engine::Transform& rig = scene.camera().transform();
        glm::vec3 before = rig.position();
        for (int frame = 0; frame < 90; ++frame) {
            game.Frames(1);
            // Checked after every single frame, since a jump in the middle of the way would not
            // show in the final position.
            EXPECT_LE(glm::length(rig.position() - before), CameraFxHandle::kMaxStep + 1e-3f) << "the rig never jumps";
            before = rig.position();
        }
        // Read again after the run because the fighters may have moved in those 90 frames; the
        // expected framing must belong to where they stand now.
        const glm::vec2 a = glm::vec2(scene.player().transform().position());
        const glm::vec2 b = glm::vec2(scene.npc().transform().position());
        const float aspect = scene.cameraView().aspect();
        const CameraFraming framing = CameraFxHandle::Frame(a, b, aspect, &scene.map());
        const std::string where = Where(a, b);
        EXPECT_NEAR(scene.cameraView().orthographicSize(), framing.size, 0.5f) << where;
        EXPECT_NEAR(rig.position().x, framing.centre.x, 1.0f) << where;
        EXPECT_NEAR(rig.position().y, framing.centre.y, 1.0f) << where;
        // Built from the real rig and size, not from the ideal framing, so what is left of the
        // easing must not cut off a fighter either.
        const FreeArea area = FreeAreaOf(glm::vec2(rig.position()), scene.cameraView().orthographicSize());
        ExpectShown(area, a, "the player", where);
        ExpectShown(area, b, "the opponent", where);
    }
}

TEST(Camera, HoldsStillWhileTheGameIsPaused) {
    TestGame game;
    FightScene::Options o;
    o.playerPosition = {-300.0f, 34.0f};
    o.npcPosition = {300.0f, 250.0f};
    FightScene scene(o);
    engine::Transform& rig = scene.camera().transform();
    // Only two frames, so the rig is still on its way when the pause begins. Had it already
    // settled, the last check, that it moves again, would fail.
    game.Frames(2);
    engine::Time::SetTimeScale(0.0f);
    const glm::vec3 held = rig.position();
    const float size = scene.cameraView().orthographicSize();
    // Frames still run at time scale zero. The exact comparison that follows catches even the
    // smallest easing step.
    game.Frames(10);
    EXPECT_EQ(rig.position(), held);
    EXPECT_FLOAT_EQ(scene.cameraView().orthographicSize(), size);
    engine::Time::SetTimeScale(1.0f);
    game.Frames(1);
    EXPECT_NE(rig.position(), held);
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
    EXPECT_FLOAT_EQ(camera.targetOrthographicSize, CameraFxHandle::kRestSize) << "the closest view of one fighter";
    // One fighter is framed by passing the same point twice, which gives the closest view with the
    // arena's limits still applied.
    const CameraFraming alone = CameraFxHandle::Frame({100.0f, 200.0f}, {100.0f, 200.0f},
                                                      scene.cameraView().aspect(), &scene.map());
    EXPECT_NEAR(rig.position().x, 100.0f, 1e-3f);
    EXPECT_NEAR(rig.position().y, alone.centre.y, 1e-3f);
    EXPECT_FLOAT_EQ(rig.position().z, CameraFxHandle::kCameraZ);

    camera.ShowP1();
    game.Seconds(5.0f);
    const float h = scene.cameraView().orthographicSize();
    const float w = h * scene.cameraView().aspect();
    // At x = -700 the player is so close to the wall that the border decides the view, not the
    // fighter: the centre stops one half width to the right of it.
    EXPECT_NEAR(rig.position().x - w, FightScene::kLeft - 20.0f, 1e-3f) << "the left border stops 20 past the wall";
    EXPECT_GE(rig.position().y - h, FightScene::kGround - 60.0f - 1e-3f) << "the bottom stops at most 60 below the ground";
}

TEST(Camera, ShortShakeAtHalfStrengthFreezesWhilePaused) {
    TestGame game;
    FightScene scene;
    CameraShake& shake = *scene.camera().shake;
    engine::Transform& eye = shake.transform();
    // The shake is measured as a local offset from this place and must end on it exactly, or
    // repeated shakes would let the camera drift.
    const glm::vec3 rest = eye.localPosition();
    scene.camera().ShakeShort();
    EXPECT_FLOAT_EQ(shake.shakeDuration, 0.15f);
    EXPECT_FLOAT_EQ(shake.shakeAmount, shake.maxShakeAmount * 0.5f);
    game.Frames(1);
    EXPECT_LE(glm::length(eye.localPosition() - rest), shake.maxShakeAmount * 0.5f + 1e-4f);

    engine::Time::SetTimeScale(0.0f);
    // Taken after one frame of shaking, so some time is left that a pause could wrongly use up.
    const float left = shake.shakeDuration;
    game.Frames(10);
    EXPECT_FLOAT_EQ(shake.shakeDuration, left);
    engine::Time::SetTimeScale(1.0f);
    // Longer than the whole 0.15 of the short shake, so it has run out, and the duration must stop
    // at zero and not go below.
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
    // A copy, so changing the direction leaves the fighter's own record alone.
    HitData hit = *scene.player().GetHitData(HitDataIndexName::ATK_COMBO_1);
    hit.hitDirection = HitDirection::None;
    // The undirected hit has to come first: after the directed one the duration is no longer zero,
    // and this check would prove nothing.
    scene.npc().OnGetHit(hit, scene.npc().position());
    EXPECT_FLOAT_EQ(shake.shakeDuration, 0.0f);
    hit.hitDirection = HitDirection::Vertical;
    scene.npc().OnGetHit(hit, scene.npc().position());
    EXPECT_FLOAT_EQ(shake.shakeDuration, CameraShake::kShortShakeDuration);
}
