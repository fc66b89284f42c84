/*
 * Covers the teleport from its conditions to its landing, and the hard hit that opens a victim to
 * it. A fighter may vanish only with enough KI and an opponent marked by canBeDashAtk; it then
 * reappears beside the opponent and raises isAtk as it strikes. Landing spots are drawn at random,
 * so the arena test repeats over many seeds and checks the body's edges instead of one fixed
 * position.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/combat/FighterAnimator.h"
#include "game/combat/FighterMoveController2D.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/data/HitType.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

}  // namespace

TEST(Teleport, CostsItsKiExactlyAndNeedsAnOpenOpponent) {
    struct Case {
        float kiOverCost;
        bool open;
        bool teleports;
    };
    // Having exactly the cost is enough and leaves 0 KI. Being 0.1 short is refused, and so is a
    // closed opponent even with 50 to spare.
    for (const Case c : {Case{0.0f, true, true}, Case{-0.1f, true, false}, Case{50.0f, false, false}}) {
        TestGame game;
        FightScene scene;
        PlayerControl& player = scene.player();
        const float cost = player.dashState->stateData.kiCost;
        player.SetKI(cost + c.kiOverCost);
        scene.npc().canBeDashAtk = c.open;
        game.Tap("TELEPORT");
        if (c.teleports) {
            EXPECT_EQ(player.stateID(), StateID::DashStateID);
            EXPECT_FLOAT_EQ(player.KI(), 0.0f);
        } else {
            EXPECT_EQ(player.stateID(), StateID::IdleStateID);
            // A refused teleport costs nothing: the KI is what it was before the tap.
            EXPECT_FLOAT_EQ(player.KI(), cost + c.kiOverCost);
        }
    }
}

TEST(Teleport, ReappearsTwentyUnitsFromTheOpponentAndStrikes) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    NpcControl& npc = scene.npc();
    player.SetKI(100.0f);
    npc.canBeDashAtk = true;
    game.Tap("TELEPORT");
    PlayerDashState& dash = *player.dashState;
    // isAtk marks the moment after the reappearance, so the position read next is the landing
    // spot.
    ASSERT_TRUE(game.RunUntil([&] { return dash.isAtk; }, 30));
    const glm::vec3 offset = player.position() - npc.position();
    // The 20 units are measured in the plane in whatever direction was drawn; depth must equal the
    // opponent's.
    EXPECT_NEAR(glm::length(glm::vec2(offset)), 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(offset.z, 0.0f);
    // The fighter has to turn after landing, since it may come out on the other side of the
    // opponent.
    EXPECT_TRUE(player.isFacingRight == (npc.position().x > player.position().x));

    // TELEPORT again after the change time teleports again in place and pays again.
    const float ki = player.KI();
    // A repeat is accepted only after the change time, so tapping earlier would not test it.
    ASSERT_TRUE(game.RunUntil([&] { return dash._runStateTime > dash.stateData.changeTime; }, 30));
    game.Tap("TELEPORT");
    EXPECT_EQ(player.currentState, &dash);
    // The state object is the same, but its strike flag is cleared and the full cost is taken once
    // more.
    EXPECT_FALSE(dash.isAtk);
    EXPECT_FLOAT_EQ(player.KI(), ki - dash.stateData.kiCost);
}

// Thrown down from above, the victim is open to a teleport until it hits the ground, where it
// falls flat and stops sliding.
TEST(Teleport, AHardHitOpensTheVictimUntilItLands) {
    TestGame game;
    FightScene::Options o;
    // The attacker stands 90 units higher and to the left, which sends the victim downward to the
    // right.
    o.playerPosition = {-30.0f, 140.0f};
    o.npcPosition = {10.0f, 50.0f};
    FightScene scene(o);
    NpcControl& npc = scene.npc();
    const HitData& throwHit = *scene.player().GetHitData(HitDataIndexName::ATK_COMBO_4);
    // The rest depends on a throw, so the test stops here if the fourth combo record is of another
    // type.
    ASSERT_EQ(throwHit.hitType, HitType::Hard);
    npc.OnGetHit(throwHit, npc.position());
    EXPECT_EQ(npc.stateID(), StateID::HitHardStateID);
    EXPECT_TRUE(npc.canBeDashAtk);
    ASSERT_TRUE(game.RunUntil([&] { return npc.moveHandler->isGrounded(); }, 60));
    // One more frame lets the hit state react to the contact the mover has just reported.
    game.Frames(1);
    EXPECT_FALSE(npc.canBeDashAtk);
    EXPECT_EQ(npc.animator->currentAnimation(), "Hit_die");
    EXPECT_FLOAT_EQ(npc.hitHardState->hitDirection.x, 0.0f);
    const float x = npc.position().x;
    // With the horizontal direction at zero, x must hold still over further frames.
    game.Frames(3);
    EXPECT_FLOAT_EQ(npc.position().x, x);
}

// An opponent in a corner leaves most landing directions outside the arena: whatever the draw,
// the fighter comes back with its whole body inside the walls, the ground and the sky.
TEST(Teleport, LandsInsideTheArenaWhenTheOpponentStandsInACorner) {
    struct Corner {
        glm::vec2 npc;
        glm::vec2 player;
    };
    // Each opponent stands 15 units from a wall. A landing 20 units straight to the left of the
    // first would put the centre at kLeft - 5, outside the arena, so it has to be pushed back.
    const Corner corners[] = {
        {{FightScene::kLeft + 15.0f, FightScene::kGround + 35.0f}, {0.0f, 60.0f}},
        {{FightScene::kRight - 15.0f, FightScene::kSky - 35.0f}, {0.0f, 200.0f}},
    };
    int probes = 0;
    int clamped = 0;
    for (const Corner& corner : corners) {
        // A fixed seed per game makes its draws repeatable, and the seed is printed with a failed
        // bound so that the case can be run again.
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            TestGame game(seed);
            FightScene::Options o;
            o.npcPosition = corner.npc;
            o.playerPosition = corner.player;
            FightScene scene(o);
            PlayerControl& player = scene.player();
            NpcControl& npc = scene.npc();
            player.SetKI(100.0f);
            npc.canBeDashAtk = true;
            game.Tap("TELEPORT");
            ASSERT_TRUE(game.RunUntil([&] { return player.dashState->isAtk; }, 30));
            const engine::BoxCollider2D& body = *player.bodyTrans->gameObject().GetComponent<engine::BoxCollider2D>();
            // A fighter facing left has a negative x scale, so abs is needed; without it the half
            // width would be negative and the wall checks would test the wrong edges.
            const glm::vec2 half = glm::abs(body.size() * glm::vec2(body.transform().lossyScale())) * 0.5f;
            const glm::vec3 p = player.position();
            ++probes;
            EXPECT_GE(p.x - half.x, FightScene::kLeft - 1e-3f) << "seed " << seed;
            EXPECT_LE(p.x + half.x, FightScene::kRight + 1e-3f) << "seed " << seed;
            EXPECT_GE(p.y - half.y, FightScene::kGround - 1e-3f) << "seed " << seed;
            EXPECT_LE(p.y + half.y, FightScene::kSky + 1e-3f) << "seed " << seed;
            // An unhindered landing is 20 units away, so a shorter distance means that the clamp
            // moved it.
            if (glm::length(glm::vec2(p - npc.position())) < 20.0f - 1e-3f) ++clamped;
        }
    }
    // The corner really pushed landings back (the probe is not vacuous).
    EXPECT_GT(clamped, probes / 4);
}
