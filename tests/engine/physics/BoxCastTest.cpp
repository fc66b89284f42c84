/*
 * Sweeps a 10 x 10 box from the origin and checks which collider it meets, how far it travels and
 * where it touches. MakeBox places the targets, and the expected distances come from their faces
 * or corners minus the moving box's half width of 5. A cast of no length or no direction becomes
 * an overlap test at the start.
 */
#include <cmath>

#include "engine/physics/OrientedRect.h"
#include "engine/physics/Physics2D.h"
#include "support/PhysicsTest.h"

namespace {

using engine::LayerMask;
using engine::OrientedRect;
using engine::Physics2D;
using engine::RaycastHit2D;
using physics_test::NameOf;

constexpr float kTolerance = 1e-2f;
const float kDiamondReach = 5.f * std::sqrt(2.f);  // centre to corner of a 10 x 10 square

class BoxCastTest : public physics_test::PhysicsTest {};

TEST_F(BoxCastTest, SweptBoxStopsAtTheFirstFaceItReaches) {
    MakeBox("offset", {50.f, 3.f}, {10.f, 10.f});
    // The moving box's right face reaches x = 45 after 40 units; the faces share y -2..5.
    const RaycastHit2D hit = Physics2D::BoxCast({0.f, 0.f}, {10.f, 10.f}, 0.f, {1.f, 0.f}, 100.f, LayerMask::Everything());
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit.collider), "offset");
    EXPECT_NEAR(hit.distance, 40.f, kTolerance);
    // The contact point is the middle of the shared stretch: (-2 + 5) / 2 = 1.5. The normal points
    // back against the sweep.
    EXPECT_VEC2_NEAR(hit.point, glm::vec2(45.f, 1.5f), kTolerance);
    EXPECT_VEC2_NEAR(hit.normal, glm::vec2(-1.f, 0.f), 1e-4f);

    EXPECT_FALSE(Physics2D::BoxCast({0.f, 0.f}, {10.f, 10.f}, 0.f, {1.f, 0.f}, 39.f, LayerMask::Everything()))
        << "a cast that ends short of the face touches nothing";
}

TEST_F(BoxCastTest, SweptBoxMeetsARotatedCornerAtTheCorner) {
    MakeBox("diamond", {50.f, 0.f}, {10.f, 10.f}, 45.f);
    MakeBox("beyond", {80.f, 0.f}, {10.f, 10.f});
    // The direction has length 2, yet the distance stays in world units: 50 - 7.07 - 5 = 37.93.
    // The length of the direction must not scale the result.
    const RaycastHit2D hit = Physics2D::BoxCast({0.f, 0.f}, {10.f, 10.f}, 0.f, {2.f, 0.f}, 100.f, LayerMask::Everything());
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit.collider), "diamond");
    EXPECT_NEAR(hit.distance, 50.f - kDiamondReach - 5.f, kTolerance);
    EXPECT_VEC2_NEAR(hit.point, glm::vec2(50.f - kDiamondReach, 0.f), kTolerance);
}

TEST_F(BoxCastTest, ZeroDistanceOrDirectionIsAnOverlapTest) {
    MakeBox("far", {50.f, 0.f}, {10.f, 10.f});
    EXPECT_FALSE(Physics2D::BoxCast({0.f, 0.f}, {10.f, 10.f}, 0.f, {1.f, 0.f}, 0.f, LayerMask::Everything()))
        << "nothing touches the box where it is";
    EXPECT_FALSE(Physics2D::BoxCast({0.f, 0.f}, {10.f, 10.f}, 0.f, {0.f, 0.f}, 100.f, LayerMask::Everything()));

    // Turned by 30 degrees, the box reaches 5 * (cos 30 + sin 30) = 6.83 to the left, to x = 1.17,
    // so it overlaps the starting box, which ends at x = 5.
    MakeBox("touching", {8.f, 0.f}, {10.f, 10.f}, 30.f);
    for (float distance : {0.f, 100.f}) {
        SCOPED_TRACE(testing::Message() << "distance " << distance);
        const RaycastHit2D hit =
            Physics2D::BoxCast({0.f, 0.f}, {10.f, 10.f}, 0.f, {1.f, 0.f}, distance, LayerMask::Everything());
        ASSERT_TRUE(hit);
        EXPECT_EQ(NameOf(hit.collider), "touching") << "where the box starts comes before anything farther";
        EXPECT_EQ(hit.distance, 0.f);
        EXPECT_TRUE(hit.collider->worldBox().Contains(hit.point));
        EXPECT_TRUE(OrientedRect::FromCentreSizeAngle({0.f, 0.f}, {10.f, 10.f}, 0.f).Contains(hit.point));
    }
    // The touching box is still in place, so a negative distance finds nothing and is not treated
    // as zero.
    EXPECT_FALSE(Physics2D::BoxCast({0.f, 0.f}, {10.f, 10.f}, 0.f, {1.f, 0.f}, -1.f, LayerMask::Everything()));
}

}  // namespace
