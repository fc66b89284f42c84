/*
 * Triggers the fighters' visual effects in a FightScene and judges them mostly by how many
 * instances of a prefab the effect pool has handed out. An effect raises its prefab's count when
 * it appears and must bring it back to zero when it is hidden, runs out or its state ends. Where a
 * count says too little, the tests read the spawned objects themselves: their colour, fading,
 * parent and direction.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/ShapeRenderer.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/content/fighters/FighterFxPrefabs.h"
#include "game/effects/FighterEffectSpam.h"
#include "game/effects/GhostEffect.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

// Instances in use right now, not the number ever spawned, so zero means that all have gone back
// to the pool.
int Out(const FightScene& scene, const char* prefab) { return scene.effectPool().Counts(prefab).spawned; }

}  // namespace

TEST(FighterEffects, AurasFollowTheBodyAndHidingTheTransformationAuraClearsThemAll) {
    TestGame game;
    FightScene scene;
    FighterEffectSpam& fx = *scene.player().effectSpam;
    const engine::Color ki = scene.player().currentPowerData().kiColor;
    fx.ShowAura(true, true, ki);
    EXPECT_EQ(Out(scene, content::FighterFxPrefabs::kChargeAura), 1);
    EXPECT_EQ(Out(scene, content::FighterFxPrefabs::kChargeGroundRing), 1);
    // Three objects are tracked for clearing, more than the two prefabs counted above; the empty
    // list at the end covers them all.
    EXPECT_EQ(fx.objectSpawn.size(), 3u);
    auto* shape = fx.aura_tranform->gameObject().GetComponentInChildren<engine::ShapeRenderer>();
    ASSERT_NE(shape, nullptr);
    EXPECT_FLOAT_EQ(shape->color().r, ki.r) << "the aura wears the form's KI colour";

    // This flag is static and so shared by both fighters' effects. It is set by hand before the
    // fighter is moved, and a single frame must be enough for the aura to catch up.
    FighterEffectSpam::temp_1 = true;
    FightScene::Place(scene.player(), {-200.0f, 34.0f});
    game.Frames(1);
    EXPECT_FLOAT_EQ(fx.aura_tranform->position().x, fx._spriteTrans->position().x);

    fx.ShowAuraTranform(false, engine::Color::White());
    EXPECT_TRUE(fx.objectSpawn.empty());
    EXPECT_EQ(Out(scene, content::FighterFxPrefabs::kChargeAura), 0);
    EXPECT_EQ(Out(scene, content::FighterFxPrefabs::kChargeGroundRing), 0);
}

TEST(FighterEffects, SparksReturnToThePoolByThemselves) {
    TestGame game;
    FightScene scene;
    FighterEffectSpam& fx = *scene.player().effectSpam;
    fx.SpawnBlockFX(glm::vec3(10.0f, 40.0f, 0.0f));
    fx.SpawnJumpFX();
    EXPECT_EQ(Out(scene, content::FighterFxPrefabs::kBlockSpark), 1);
    EXPECT_EQ(Out(scene, content::FighterFxPrefabs::kDust), 1);
    game.Seconds(1.0f);
    EXPECT_EQ(Out(scene, content::FighterFxPrefabs::kBlockSpark), 0);
    EXPECT_EQ(Out(scene, content::FighterFxPrefabs::kDust), 0);
    // Spawning again reuses the pooled instance: nothing new is built.
    const engine::PoolCounts before = scene.effectPool().Counts(content::FighterFxPrefabs::kBlockSpark);
    fx.SpawnBlockFX(glm::vec3(0.0f));
    const engine::PoolCounts after = scene.effectPool().Counts(content::FighterFxPrefabs::kBlockSpark);
    // Used and idle instances together give what the pool owns. With one spark, 0 + 1 becomes 1 +
    // 0 and the sum stays 1; building a second would make it 2.
    EXPECT_EQ(after.spawned + after.despawned, before.spawned + before.despawned);
}

TEST(FighterEffects, TheTrailLeavesFadingImagesWhileItRuns) {
    TestGame game;
    FightScene scene;
    GhostEffect& ghost = *scene.player().ghostEffect;
    const engine::Color tint = scene.player().currentPowerData().ghostColor;
    ghost.RunGhostFx(tint);
    game.Frames(8);
    const int parts = Out(scene, content::FighterFxPrefabs::kAfterImage);
    EXPECT_GE(parts, 3);
    // Must stop the test here, because front and back of an empty list are undefined.
    ASSERT_FALSE(ghost.ghostList.empty());
    // New images are added at the back, so the front one has been fading the longest.
    EXPECT_LT(ghost.ghostList.front()->color().a, ghost.ghostList.back()->color().a) << "the newest is the brightest";
    ghost.StopGhostFx();
    // An image left just before the stop still needs its whole lifetime; the extra frame lets the
    // last one go back to the pool.
    game.Frames(GhostEffect::kDestroyFrame + 1);
    EXPECT_EQ(Out(scene, content::FighterFxPrefabs::kAfterImage), 0);
}

TEST(FighterEffects, ATransformationLeavesALastingAura) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    // The KI is filled to its cap first, so one frame of holding CHARGE is enough to reach the
    // next power level.
    player.SetKI(player.ChargeKiCap());
    game.Press("CHARGE");
    game.Frames(1);
    ASSERT_EQ(player.currentPowerLevel, 1);
    EXPECT_EQ(Out(scene, content::FighterFxPrefabs::kTransformAura), 1);
    bool lasting = false;
    // The lasting aura is looked for by name among the body's direct children, apart from the
    // pooled burst counted above, which must be gone once the fighter is idle.
    for (const auto& child : player.bodyTrans->gameObject().children()) {
        if (child->name() == content::FighterFxPrefabs::kSuperAura) lasting = true;
    }
    EXPECT_TRUE(lasting);
    game.Release("CHARGE");
    ASSERT_TRUE(game.RunUntil([&] { return player.stateID() == StateID::IdleStateID; }, 90));
    EXPECT_EQ(Out(scene, content::FighterFxPrefabs::kTransformAura), 0);
}

TEST(FighterEffects, AnEffectAimedLeftIsMirroredNotTurnedUpsideDown) {
    TestGame game;
    FightScene scene;
    const UltimateMoveData& ultimate = scene.player().currentPowerData().ultimateMoveData;
    ASSERT_FALSE(ultimate.auraFx.empty());
    const ParticleEffect& aura = ultimate.auraFx.front();
    // The aims have length one (0.8 and 0.6 give 0.64 + 0.36 = 1), so they can be compared
    // directly with a unit right vector.
    for (const glm::vec2 aim : {glm::vec2(1.0f, 0.0f), glm::vec2(-1.0f, 0.0f), glm::vec2(-0.8f, 0.6f)}) {
        engine::Transform* effect = scene.player().SpawnEffectAtOffset(aura, aim);
        ASSERT_NE(effect, nullptr);
        EXPECT_GT(effect->up().y, 0.0f) << "aimed at (" << aim.x << ", " << aim.y << ") the top stays on top";
        // A negative x scale flips what is drawn. Aimed at (-1, 0), an unturned effect has right
        // (1, 0) and scale -1, which gives (-1, 0) with the top still up; half a turn would give
        // the same right but point up downwards.
        const glm::vec3 drawnRight = effect->right() * (effect->lossyScale().x < 0.0f ? -1.0f : 1.0f);
        EXPECT_NEAR(drawnRight.x, aim.x, 1e-4f);
        EXPECT_NEAR(drawnRight.y, aim.y, 1e-4f);
    }
}
