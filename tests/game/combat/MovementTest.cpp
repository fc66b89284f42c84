/*
 * Checks how a fighter's mover turns requested displacements into positions, and how facing
 * follows the opponent. The tests place fighters by hand in a FightScene, then either call the
 * mover directly or run frames with a held axis, and read back position, velocity and contact
 * flags. Calls to move act at once, whereas the landing and stick checks need frames to pass.
 * TestGame is created before the scene in the tests here, so it also outlives it.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/combat/FighterMoveController2D.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

// Changes only the width and keeps the present height, so vertical contacts stay as they were.
void SetBodyWidth(BaseCharacter& fighter, float width) {
    engine::BoxCollider2D* box = fighter.moveHandler->bodyBoxCollider.Get();
    box->SetSize(glm::vec2(width, box->size().y));
}

}  // namespace

// Contacts are read straight after Place, with no frame run between, so placing a fighter has to
// leave collisionState up to date.
TEST(Movement, EdgeContactsCountWithinTwoUnits) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    FighterMoveController2D& mover = *player.moveHandler;
    // Half extents are therefore 15 and 50. The limit is strict: at height 51.9 the lower edge is
    // 1.9 above the ground and counts, at 52.0 the gap is exactly 2 and does not. Sideways, 16.9
    // from a wall leaves 1.9 and touches, 17.0 leaves 2 and does not.
    mover.colliderSize = glm::vec2(30.0f, 100.0f);
    struct Case {
        glm::vec2 at;
        bool below, above, left, right;
    };
    const Case cases[] = {
        {{0.0f, 51.9f}, true, false, false, false},
        {{0.0f, 52.0f}, false, false, false, false},
        {{0.0f, FightScene::kSky - 51.0f}, false, true, false, false},
        {{FightScene::kLeft + 16.9f, 200.0f}, false, false, true, false},
        {{FightScene::kRight - 17.0f, 200.0f}, false, false, false, false},
        {{FightScene::kRight - 16.9f, 200.0f}, false, false, false, true},
    };
    for (const Case& c : cases) {
        FightScene::Place(player, c.at);
        EXPECT_EQ(mover.collisionState.below, c.below) << c.at.x << "," << c.at.y;
        EXPECT_EQ(mover.collisionState.above, c.above) << c.at.x << "," << c.at.y;
        EXPECT_EQ(mover.collisionState.left, c.left) << c.at.x << "," << c.at.y;
        EXPECT_EQ(mover.collisionState.right, c.right) << c.at.x << "," << c.at.y;
        EXPECT_EQ(mover.hitWall(), c.left || c.right);
    }
}

TEST(Movement, MovesAreClampedAtTheWallsButNeverAwayFromThem) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    FighterMoveController2D& mover = *player.moveHandler;
    game.Frames(1);
    const float halfWidth = mover.bodyBoxCollider->size().x * 0.5f;
    // The body edge starts 10 units from the left wall, so of the 30 units asked for only 10 can
    // be travelled.
    FightScene::Place(player, {FightScene::kLeft + halfWidth + 10.0f, 200.0f});
    mover.move(glm::vec2(-30.0f, 0.0f));
    EXPECT_FLOAT_EQ(player.position().x, FightScene::kLeft + halfWidth);
    // Velocity reports the distance really covered, -10 over the frame time, not the -30
    // requested.
    EXPECT_FLOAT_EQ(mover.velocity.x, -10.0f / engine::Time::deltaTime());
    // Touching the wall must not hold the fighter: the full 25 units away from it are granted.
    mover.move(glm::vec2(25.0f, 0.0f));
    EXPECT_FLOAT_EQ(player.position().x, FightScene::kLeft + halfWidth + 25.0f);

    // Already past the ground and moving further down: put back onto it.
    FightScene::Place(player, {0.0f, 10.0f});
    mover.move(glm::vec2(0.0f, -5.0f));
    // The centre rests half a body height above the ground, so a fighter found below that line is
    // lifted although the move pointed down.
    EXPECT_FLOAT_EQ(player.position().y, FightScene::kGround + mover.bodyBoxCollider->size().y * 0.5f);
}

// An attack lunge, moveATK, respects the opponent's body, while plain move ignores it.
TEST(Movement, LungeStopsWithTheBodyEdgeAtTheOpponent) {
    struct Case {
        float gap;      // from the attacker's root to the opponent's body edge
        float expected; // how far a 40-unit lunge goes
    };
    // With the attacker's half width of 10, a gap of 25 leaves 25 - 10 = 15 units. A gap of 8 is
    // already less than the half width, so the lunge goes nowhere rather than backwards. A gap of
    // 80 leaves 70, more than the 40 requested, so the lunge is not shortened.
    for (const Case c : {Case{25.0f, 15.0f}, Case{8.0f, 0.0f}, Case{80.0f, 40.0f}}) {
        TestGame game;
        FightScene scene;
        PlayerControl& player = scene.player();
        NpcControl& npc = scene.npc();
        SetBodyWidth(player, 20.0f);
        const float npcHalf = npc.moveHandler->bodyBoxCollider->size().x * 0.5f;
        FightScene::Place(player, {0.0f, 200.0f});
        // Adding the opponent's half width to the gap puts its near edge, not its centre, at
        // c.gap.
        FightScene::Place(npc, {c.gap + npcHalf, 200.0f});
        player.moveHandler->moveATK(glm::vec2(40.0f, 0.0f));
        EXPECT_NEAR(player.position().x, c.expected, 1e-3f) << "gap " << c.gap;
        // Ordinary movement walks through.
        FightScene::Place(player, {0.0f, 200.0f});
        player.moveHandler->move(glm::vec2(40.0f, 0.0f));
        EXPECT_FLOAT_EQ(player.position().x, 40.0f);
    }
}

TEST(Movement, LandingIsReportedInTheFirstGroundedFrameOnly) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    FighterMoveController2D& mover = *player.moveHandler;
    FightScene::Place(player, {-60.0f, 80.0f});
    EXPECT_FALSE(mover.isGrounded());
    game.Frames(1);
    // The drop is longer than the height above the ground, so the clamp ends it in contact; the
    // frame run next is the one that reports the landing.
    mover.move(glm::vec2(0.0f, -100.0f));
    game.Frames(1);
    EXPECT_TRUE(mover.isGrounded());
    EXPECT_TRUE(mover.becameGroundedThisFrame());
    game.Frames(1);
    EXPECT_TRUE(mover.isGrounded());
    EXPECT_FALSE(mover.becameGroundedThisFrame());
    EXPECT_TRUE(mover.wasGroundedLastFrame());
}

TEST(Movement, StickTowardTheOpponentsHeightGoesFaster) {
    TestGame game;
    FightScene::Options o;
    o.playerPosition = {-60.0f, 300.0f};
    o.npcPosition = {60.0f, 34.0f};
    FightScene scene(o);
    PlayerControl& player = scene.player();
    const glm::vec2 speed = player.moveState->moveSpeed;
    // The opponent is far below, so stick down is toward its height and earns 50 extra units of
    // speed; stick up leads away and gets the plain speed.
    game.Axis("Vertical", -1.0f);
    // Twenty frames let the velocity settle to within 1 unit of its target.
    game.Frames(20);
    EXPECT_NEAR(player.moveState->_velocity.y, -(speed.y + 50.0f), 1.0f);
    game.Axis("Vertical", 1.0f);
    game.Frames(20);
    EXPECT_NEAR(player.moveState->_velocity.y, speed.y, 1.0f);
}

TEST(Facing, EqualXFacesLeftAndTheBodyMirrors) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    // Same x as the player: the tie counts as the opponent not being on the right, so the body is
    // mirrored with a scale of -1.
    FightScene::Place(scene.npc(), {player.position().x, 34.0f});
    player.UpdateFacingEnemy();
    EXPECT_FALSE(player.isFacingRight);
    EXPECT_FLOAT_EQ(player.bodyTrans->localScale().x, -1.0f);
    FightScene::Place(scene.npc(), {player.position().x + 50.0f, 34.0f});
    player.UpdateFacingEnemy();
    EXPECT_TRUE(player.isFacingRight);
    EXPECT_FLOAT_EQ(player.bodyTrans->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(player.GetAtkDirection().x, 1.0f) << "on the ground an attack goes the way the fighter faces";
    // In the air the body tilts toward the opponent and attacks go straight at it.
    FightScene::Place(player, {player.position().x, 134.0f});
    player.UpdateFacingEnemy();
    // The opponent is 50 to the right and 100 below, so the unit direction is about (0.447,
    // -0.894); both the body's tilt and the attack must share its y.
    const glm::vec2 toward = glm::normalize(glm::vec2(scene.npc().position() - player.position()));
    EXPECT_NEAR(player.bodyTrans->right().y, toward.y, 1e-4f);
    EXPECT_NEAR(player.GetAtkDirection().y, toward.y, 1e-4f);
}
