/*
 * Poses the shared test skeleton and checks what can be read back: world transforms along the bone
 * chain, slot attachments and colours, and the active skin. An AnimationState built on the same
 * data is advanced and then applied to move the skeleton away from its setup pose, after which the
 * skin change and the two setup-pose resets are checked one by one.
 */
#include "engine/animation/Skeleton.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/animation/support/TestSkeleton.h"

namespace {

// Half the width of an attachment's mesh: tells which skin's version is attached.
float HalfWidth(const engine::Attachment* a) {
    // Taking the largest x as half the width works because the boxes compared are centred on their
    // origin: 1 for the default box (width 2), 2 for the red one (width 4).
    float w = 0.f;
    for (const engine::ShapeVertex& v : a->mesh.vertices) w = std::max(w, v.position.x);
    return w;
}

TEST(Skeleton, WorldTransformsFollowTheBoneChain) {
    engine::Skeleton skeleton(animtest::LoadTestSkeleton());
    // Applying the transform to the origin gives the bone's own position: the hand's local (5, 0)
    // turned 90 degrees is (0, 5), plus the arm's (10, 0) makes (10, 5).
    const glm::vec2 hand = skeleton.boneWorld(skeleton.data().FindBone("hand")).Apply({0.f, 0.f});
    EXPECT_NEAR(hand.x, 10.f, 1e-5f);  // the arm at (10, 0) turned 90 degrees carries the hand up
    EXPECT_NEAR(hand.y, 5.f, 1e-5f);
}

TEST(Skeleton, SkinChangeFallsBackToDefaultAndSetupPoseRestoresSlots) {
    auto data = animtest::LoadTestSkeleton();
    engine::Skeleton skeleton(data);
    engine::AnimationState state(data);
    const int body = data->FindSlot("body"), hand = data->FindSlot("hand");
    EXPECT_FLOAT_EQ(HalfWidth(skeleton.slotAttachment(body)), 1.f);

    // "wave" swaps the hand to "open" at 0.25 s and fades its colour to transparent by 0.5 s, so
    // playing it to the end leaves both for the reset to undo. Update only moves time; Apply
    // writes the pose into the skeleton.
    state.SetAnimation("wave", false);
    state.Update(0.5f);
    state.Apply(skeleton);
    ASSERT_EQ(skeleton.slotAttachment(hand)->name, "open");

    ASSERT_TRUE(skeleton.SetSkin("red"));
    EXPECT_EQ(skeleton.skin().name(), "red");
    EXPECT_FLOAT_EQ(HalfWidth(skeleton.slotAttachment(body)), 2.f);  // the red skin's box
    EXPECT_EQ(skeleton.slotAttachment(hand)->name, "open");          // still the animated one, from default
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.slotAttachment(hand)->name, "fist");
    EXPECT_FLOAT_EQ(skeleton.slotColor(hand).w, 1.f);
    // The body's setup colour is "ff8080ff", whose green byte 0x80 is 128 of 255.
    EXPECT_FLOAT_EQ(skeleton.slotColor(body).y, 128.f / 255.f);
    // "glow" names no setup attachment, so the reset must empty the slot that "wave" filled with
    // "halo".
    EXPECT_EQ(skeleton.slotAttachment(data->FindSlot("glow")), nullptr);

    // Bones are reset by a call of their own; "wave" also keys the hand's translation, and its
    // setup x is 5.
    skeleton.SetBonesToSetupPose();
    EXPECT_FLOAT_EQ(skeleton.boneLocal(data->FindBone("hand")).x, 5.f);
}

TEST(Skeleton, MissingSkinLogsOneErrorAndKeepsTheCurrentSkin) {
    engine::Skeleton skeleton(animtest::LoadTestSkeleton());
    ASSERT_TRUE(skeleton.SetSkin("red"));
    // Starts after the successful switch, so the single line counted below belongs to the failed
    // one.
    engine::LogCapture log;
    EXPECT_FALSE(skeleton.SetSkin("Fighter_Unknown"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "skeleton 'test': no skin named 'Fighter_Unknown'"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(skeleton.skin().name(), "red");
    EXPECT_FLOAT_EQ(HalfWidth(skeleton.slotAttachment(skeleton.data().FindSlot("body"))), 2.f);
}

}  // namespace
