#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/content/skills/SkillArt.h"
#include "game/content/skills/SkillPrefabs.h"
#include "game/skills/Vortha.h"
#include "game/skills/support/SkillArena.h"

namespace skills_test {
namespace {

const std::string kBeam = content::SkillPrefabs::BeamPath(content::SkillPrefabs::Palettes()[0]);
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kLeft{-1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kLeftHand{20.0f, 0.0f, 0.0f};
constexpr glm::vec3 kRightHand{280.0f, 0.0f, 0.0f};
constexpr int kSecond = 30;  // frames
constexpr float kPush = 40.0f;  // world units per second

class BeamTest : public SkillArena {
protected:
    // Both fighters fire at each other and the beams lock.
    void Lock() {
        leftBeam = &LaunchAs<Vortha>(kBeam, *left, kLeftHand, kRight);
        rightBeam = &LaunchAs<Vortha>(kBeam, *right, kRightHand, kLeft);
        ASSERT_TRUE(game.RunUntil([&] { return leftBeam->canHitOp && rightBeam->canHitOp; }, kSecond));
    }

    Vortha* leftBeam = nullptr;
    Vortha* rightBeam = nullptr;
};

TEST_F(BeamTest, ThePiecesAreMeasuredAtAQuarterOfTheirPixelWidths) {
    Vortha& beam = LaunchAs<Vortha>(kBeam, *left, kLeftHand, kRight);
    EXPECT_FLOAT_EQ(beam.startSprWidth, content::SkillArt::kBeamStartWidth);
    EXPECT_FLOAT_EQ(beam.midSprWidth, content::SkillArt::kBeamBodyWidth);
    EXPECT_FLOAT_EQ(beam.endSprWidth, content::SkillArt::kBeamHeadWidth);
    EXPECT_FLOAT_EQ(beam.currentDistance, beam.startSprWidth + beam.endSprWidth);
    EXPECT_FLOAT_EQ(beam.boxCollider2D->size().x, beam.currentDistance);
}

TEST_F(BeamTest, FacingBeamsLockAndStandStillUntilAPushDecides) {
    Lock();
    EXPECT_EQ(leftState.Count(false, true, false), 1);
    EXPECT_EQ(rightState.Count(false, true, false), 1);

    const float leftAtLock = leftBeam->currentDistance;
    const float rightAtLock = rightBeam->currentDistance;
    game.Frames(kSecond);
    EXPECT_NEAR(leftBeam->currentDistance, leftAtLock, 1e-3f) << "equal beams stand still";
    EXPECT_NEAR(rightBeam->currentDistance, rightAtLock, 1e-3f);

    leftBeam->OwnerPushSpeed(kPush);
    game.Frames(kSecond);
    const float frame = kPush / kSecond;  // the two beams may see the push a frame apart
    EXPECT_NEAR(leftBeam->currentDistance - leftAtLock, kPush, frame + 1e-3f);
    EXPECT_NEAR(rightAtLock - rightBeam->currentDistance, kPush, frame + 1e-3f);
    EXPECT_TRUE(left->hitsTaken.empty());
    EXPECT_TRUE(right->hitsTaken.empty());
}

TEST_F(BeamTest, ABeamPushedBackIntoItsMuzzleTellsItsOwnerTheStruggleIsLostEveryFrame) {
    Lock();
    leftBeam->OwnerPushSpeed(10.0f * kPush);
    ASSERT_TRUE(game.RunUntil([&] { return rightState.Count(true, true, true) > 0; }, 3 * kSecond));
    EXPECT_LT(rightBeam->currentDistance, rightBeam->startSprWidth + rightBeam->endSprWidth);

    game.Frames(2);
    EXPECT_EQ(rightState.Count(true, true, true), 3) << "repeated until the owner takes the beam away";
    EXPECT_EQ(leftState.Count(true, true, true), 0);
}

TEST_F(BeamTest, ALockedBeamDealsNoHitEvenWhereItTouchesTheOpposingFighter) {
    right->transform().SetPosition({90.0f, 0.0f, 0.0f});  // so close that each launch reaches the other
    leftBeam = &LaunchAs<Vortha>(kBeam, *left, {15.0f, 0.0f, 0.0f}, kRight);
    rightBeam = &LaunchAs<Vortha>(kBeam, *right, {75.0f, 0.0f, 0.0f}, kLeft);

    game.Frames(kSecond);
    EXPECT_TRUE(leftBeam->canHitOp);
    EXPECT_TRUE(rightBeam->canHitOp);
    EXPECT_TRUE(left->hitsTaken.empty());
    EXPECT_TRUE(right->hitsTaken.empty());
}

TEST_F(BeamTest, BeamsWhoseOwnersDoNotFaceEachOtherPassThroughAndStrike) {
    right->transform().SetPosition({kFighterGap, 150.0f, 0.0f});  // above the left beam's path
    leftBeam = &LaunchAs<Vortha>(kBeam, *left, kLeftHand, kRight);
    const glm::vec3 rightHand{280.0f, 140.0f, 0.0f};
    rightBeam = &LaunchAs<Vortha>(kBeam, *right, rightHand, glm::normalize(glm::vec3(0.0f) - rightHand));

    ASSERT_TRUE(game.RunUntil([&] { return left->HitsOf(HitDataIndexName::ULTIMATE_MOVE_1) > 0; }, 3 * kSecond));
    EXPECT_TRUE(leftBeam->isCheckHitKiBeam || rightBeam->isCheckHitKiBeam) << "the beams met";
    EXPECT_FALSE(leftBeam->canHitOp);
    EXPECT_FALSE(rightBeam->canHitOp);
    EXPECT_TRUE(leftState.events.empty());
    EXPECT_TRUE(rightState.events.empty());
}

TEST_F(BeamTest, FiveSpacedRepeatedHitsThenTheFinalHitAndTheBeamFreezes) {
    std::vector<float> hitTimes;
    Vortha& beam = LaunchAs<Vortha>(kBeam, *left, kLeftHand, kRight);
    const float bodyEdge = kFighterGap - kBodySize.x * 0.5f - kLeftHand.x;  // from the muzzle
    const float growthPerFrame = beam.moveSpeed / kSecond;

    ASSERT_TRUE(game.RunUntil([&] { return !right->hitsTaken.empty(); }, 2 * kSecond));
    // The first repeated hit lands in the first frame of contact.
    EXPECT_GE(beam.currentDistance - Vortha::kHeadInset, bodyEdge - 1e-3f);
    EXPECT_LT(beam.currentDistance - Vortha::kHeadInset - growthPerFrame, bodyEdge);

    size_t seen = 0;
    ASSERT_TRUE(game.RunUntil([&] {
        for (; seen < right->hitsTaken.size(); ++seen) hitTimes.push_back(engine::Time::time());
        return leftState.Count(true, false, false) > 0;
    }, 2 * kSecond));
    ASSERT_EQ(right->hitsTaken.size(), 6u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(right->hitsTaken[i], HitDataIndexName::ULTIMATE_MOVE_1) << i;
    EXPECT_EQ(right->hitsTaken[5], HitDataIndexName::ULTIMATE_MOVE_0);
    for (size_t i = 1; i < 5; ++i) EXPECT_GT(hitTimes[i] - hitTimes[i - 1], Vortha::kRepeatedHitSpacing) << i;
    EXPECT_EQ(SparksShown(), 6);

    const float frozenAt = beam.currentDistance;
    game.Frames(kSecond);
    EXPECT_TRUE(beam.isEndSkill);
    EXPECT_FLOAT_EQ(beam.currentDistance, frozenAt);
    EXPECT_EQ(right->hitsTaken.size(), 6u);
    EXPECT_EQ(leftState.Count(true, false, false), 1);
}

}  // namespace
}  // namespace skills_test
