/*
 * Feeds events straight to the fighter's animator and follows them to the attack box and the
 * opponent's HP. A Hit event picks the hit record from the animation's name and switches the box
 * on; the frames that follow find the overlap and deal the damage. An animation's start or end
 * switches the box off, and this is what allows the next hit. The last test covers the animator's
 * other rule, that asking for the animation already playing changes nothing.
 */
#include <gtest/gtest.h>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "game/combat/CheckAtkCollider.h"
#include "game/combat/FighterAnimator.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

// Sets a gap of 40 units, which the attack box can bridge.
FightScene::Options Close() {
    FightScene::Options o;
    o.playerPosition = {-20.0f, 34.0f};
    o.npcPosition = {20.0f, 34.0f};
    return o;
}

}  // namespace

TEST(HitBox, OneHitPerActivation) {
    TestGame game;
    FightScene scene(Close());
    PlayerControl& player = scene.player();
    NpcControl& npc = scene.npc();
    FighterAnimator& animator = *player.animator;
    engine::GameObject& box = *animator.mAttackCollider;
    const int dame = player.GetHitData(HitDataIndexName::ATK_COMBO_1)->dame;
    const int hp = npc.HP();

    // Called by hand in place of a running animation, so the box is armed at a known moment. The
    // damage itself comes only with the frames stepped below.
    animator.OnAnimationEvent("Hit", "Atk_Combo_0");
    EXPECT_TRUE(box.activeSelf());
    EXPECT_EQ(player.currentHitDataIndex, HitDataIndexName::ATK_COMBO_1);
    game.Frames(6);
    EXPECT_EQ(npc.HP(), hp - dame) << "overlapping for many frames still hits once";

    // Ends the first activation. Without it the next Hit event would meet a box that is still on
    // and has already used up its hit.
    animator.OnAnimationStartOrComplete();
    EXPECT_FALSE(box.activeSelf());
    FightScene::Place(npc, {20.0f, 34.0f});  // back within reach after the knock-back
    animator.OnAnimationEvent("Hit", "Atk_Combo_0");
    game.Frames(2);
    EXPECT_EQ(npc.HP(), hp - 2 * dame) << "a new activation hits again";
}

TEST(HitBox, MissesWhatIsOutOfReach) {
    TestGame game;
    FightScene scene;  // 120 apart
    PlayerControl& player = scene.player();
    const int hp = scene.npc().HP();
    player.animator->OnAnimationEvent("Hit", "Atk_Combo_0");
    game.Frames(4);
    EXPECT_EQ(scene.npc().HP(), hp);
    // The box's mark for a used hit stays clear after a miss, even though the box was active for
    // four frames.
    EXPECT_FALSE(player.animator->mAttackCollider->GetComponent<CheckAtkCollider>()->isChecked);
}

TEST(Animator, HitEventsPickTheRecordAndStartsSwitchTheBoxOff) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    FighterAnimator& animator = *player.animator;
    engine::GameObject& box = *animator.mAttackCollider;
    // The number in an animation's name does not give the record: Atk_Combo_7 is the second combo
    // hit, while Atk_Combo_1, 4 and 5 are dash attacks. A renamed or added animation needs its
    // entry in the animator's own mapping.
    const struct {
        const char* animation;
        HitDataIndexName index;
    } table[] = {
        {"Atk_Combo_0", HitDataIndexName::ATK_COMBO_1}, {"Atk_Combo_7", HitDataIndexName::ATK_COMBO_2},
        {"Atk_Combo_2", HitDataIndexName::ATK_COMBO_3}, {"Atk_Combo_3", HitDataIndexName::ATK_COMBO_4},
        {"Atk_Combo_1", HitDataIndexName::DASH_ATK},    {"Atk_Combo_4", HitDataIndexName::DASH_ATK},
        {"Atk_Combo_5", HitDataIndexName::DASH_ATK},    {"Atk_Strong_Dash", HitDataIndexName::SUPER_ATK_PUSH},
        {"Atk_Strong_1", HitDataIndexName::SUPER_ATK_1}, {"Counter_prepare", HitDataIndexName::COUNTER_ATK},
    };
    for (const auto& row : table) {
        animator.OnAnimationEvent("Hit", row.animation);
        EXPECT_EQ(player.currentHitDataIndex, row.index) << row.animation;
    }
    // The last table row left COUNTER_ATK as the current index, so a Release event that wrongly
    // picked the first combo record would show.
    animator.OnAnimationEvent("Release", "Atk_Combo_0");
    EXPECT_EQ(player.currentHitDataIndex, HitDataIndexName::COUNTER_ATK) << "other events do nothing";
    // An animation without an entry keeps the earlier index and is logged once by name.
    animator.OnAnimationEvent("Hit", "idle_3_1");
    EXPECT_EQ(player.currentHitDataIndex, HitDataIndexName::COUNTER_ATK);
    EXPECT_TRUE(box.activeSelf()) << "an unknown animation's hit still arms the box";
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, "idle_3_1"), 1);
    animator.Play("Block");
    EXPECT_FALSE(box.activeSelf()) << "a new animation switches the box off at once";
}

TEST(Animator, PlayingTheCurrentAnimationDoesNotRestartIt) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    game.Frames(5);
    ASSERT_EQ(player.animator->currentAnimation(), "idle_3_1");
    const double t = player.animator->mSkeletonAnimation->state()->trackTime();
    // The clock must have moved first: at zero a restart could not be told from no change.
    ASSERT_GT(t, 0.0);
    player.PlayAnimation("idle_3_1");
    EXPECT_DOUBLE_EQ(player.animator->mSkeletonAnimation->state()->trackTime(), t);
    // The counter-check: a different animation does start from zero, so the unchanged time above
    // is not just a clock that never resets.
    player.PlayAnimation("Hit_Normal_1");
    EXPECT_DOUBLE_EQ(player.animator->mSkeletonAnimation->state()->trackTime(), 0.0);
}
