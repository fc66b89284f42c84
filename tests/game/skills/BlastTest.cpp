#include <gtest/gtest.h>

#include "game/content/skills/SkillPrefabs.h"
#include "game/skills/CounterKi.h"
#include "game/skills/FingerBeam.h"
#include "game/skills/KiBlast.h"
#include "game/skills/Vortha.h"
#include "game/skills/support/SkillArena.h"

namespace skills_test {
namespace {

const std::string kBlast = content::SkillPrefabs::BlastPath(content::SkillPrefabs::Palettes()[0]);
const std::string kBeam = content::SkillPrefabs::BeamPath(content::SkillPrefabs::Palettes()[0]);
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kLeft{-1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// Where the fighters' hands are: a little in front of each body.
constexpr glm::vec3 kLeftHand{20.0f, 0.0f, 0.0f};
constexpr glm::vec3 kRightHand{280.0f, 0.0f, 0.0f};
// Well above both hurt boxes.
constexpr float kSkyLane = 100.0f;
constexpr int kSecond = 30;  // frames

using BlastTest = SkillArena;

TEST_F(BlastTest, BlastHitsTheOpponentOnceAndGoesBackWithOneSpark) {
    KiBlast& blast = LaunchAs<KiBlast>(kBlast, *left, kLeftHand, kRight);
    EXPECT_FLOAT_EQ(blast.moveSpeed, 500.0f);

    ASSERT_TRUE(game.RunUntil([&] { return !IsOut(blast); }, kSecond));
    game.Frames(kSecond);

    EXPECT_EQ(right->HitsOf(HitDataIndexName::NORMAL_MOVE), 1);
    EXPECT_EQ(right->hitsTaken.size(), 1u);
    EXPECT_TRUE(left->hitsTaken.empty()) << "a blast never sees its owner's hurt box";
    EXPECT_EQ(SparksShown(), 1);
}

TEST_F(BlastTest, TwoBlastsMeetingHeadOnDestroyEachOtherWithOneSpark) {
    KiBlast& fromLeft = LaunchAs<KiBlast>(kBlast, *left, kLeftHand, kRight);
    KiBlast& fromRight = LaunchAs<KiBlast>(kBlast, *right, kRightHand, kLeft);

    ASSERT_TRUE(game.RunUntil([&] { return !IsOut(fromLeft) && !IsOut(fromRight); }, kSecond));
    game.Frames(kSecond);

    EXPECT_TRUE(left->hitsTaken.empty());
    EXPECT_TRUE(right->hitsTaken.empty());
    EXPECT_EQ(SparksShown(), 1) << "only the blast whose ray touched first shows a spark";
    EXPECT_NE(fromLeft.isCollider, fromRight.isCollider);
}

// A blast that goes back by its life time shows a spark only when it touched something on the
// way: here a thin beam, which marks it but does not stop it.
TEST_F(BlastTest, ABlastThatLivesOutItsTimeSparksOnlyIfItTouchedSomething) {
    struct Case {
        const char* name;
        bool crossesThinBeam;
        int sparks;
    };
    for (const Case& c : {Case{"clear sky", false, 0}, Case{"through a thin beam", true, 1}}) {
        SCOPED_TRACE(c.name);
        if (c.crossesThinBeam) {
            Launch(content::SkillPrefabs::kFingerBeamPath, *right, {150.0f, kSkyLane - 40.0f, 0.0f}, kUp);
        }
        KiBlast& blast = LaunchAs<KiBlast>(kBlast, *left, {20.0f, kSkyLane, 0.0f}, kRight);
        const int sparksBefore = SparksShown();

        game.Frames(kSecond);
        EXPECT_TRUE(IsOut(blast)) << "it flies on";
        EXPECT_EQ(blast.isCollider, c.crossesThinBeam);
        EXPECT_GT(blast.transform().position().x, 400.0f);

        ASSERT_TRUE(game.RunUntil([&] { return !IsOut(blast); }, 5 * kSecond));
        EXPECT_NEAR(blast.transform().position().x, 20.0f + 500.0f * blast.lifeTime, 20.0f);
        EXPECT_EQ(SparksShown() - sparksBefore, c.sparks);
        EXPECT_TRUE(right->hitsTaken.empty());
    }
}

TEST_F(BlastTest, ABlastInsideABeamKeepsFlyingUntilTheBeamsOwnCheckDestroysIt) {
    Vortha& beam = LaunchAs<Vortha>(kBeam, *right, {200.0f, 0.0f, 0.0f}, kLeft);
    beam.SetEnabled(false);  // the beam stands still and checks nothing
    KiBlast& blast = LaunchAs<KiBlast>(kBlast, *left, kLeftHand, kRight);

    ASSERT_TRUE(game.RunUntil([&] { return blast.isCollider; }, kSecond));
    const float touchedAt = blast.transform().position().x;
    game.Frames(1);
    EXPECT_TRUE(IsOut(blast));
    EXPECT_GT(blast.transform().position().x, touchedAt);
    EXPECT_EQ(SparksShown(), 0);

    beam.SetEnabled(true);
    game.Frames(1);
    EXPECT_FALSE(IsOut(blast));
    EXPECT_EQ(SparksShown(), 1);
    EXPECT_TRUE(right->hitsTaken.empty());
}

TEST_F(BlastTest, ACounterProjectileStopsAtWhateverItTouchesFirst) {
    Launch(content::SkillPrefabs::kFingerBeamPath, *right, {150.0f, kSkyLane - 40.0f, 0.0f}, kUp);
    CounterKi& counter = LaunchAs<CounterKi>(content::SkillPrefabs::kCounterKiPath, *left, {20.0f, kSkyLane, 0.0f},
                                             kRight);

    ASSERT_TRUE(game.RunUntil([&] { return !IsOut(counter); }, kSecond));
    EXPECT_NEAR(counter.transform().position().x, 150.0f, 20.0f) << "it stopped at the thin beam";
    EXPECT_EQ(SparksShown(), 1);
    EXPECT_TRUE(right->hitsTaken.empty());
}

TEST_F(BlastTest, ACounterProjectileDealsTheCounterRecord) {
    CounterKi& counter = LaunchAs<CounterKi>(content::SkillPrefabs::kCounterKiPath, *left, kLeftHand, kRight);

    ASSERT_TRUE(game.RunUntil([&] { return !IsOut(counter); }, kSecond));
    EXPECT_EQ(right->HitsOf(HitDataIndexName::COUNTER_ATK), 1);
    EXPECT_EQ(right->hitsTaken.size(), 1u);
}

}  // namespace
}  // namespace skills_test
