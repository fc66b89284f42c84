/*
 * Checks box overlap queries by comparing Physics2D::OverlapBoxAll with answers worked out by
 * hand. A table of cases is written around a collider at the origin, then moved far from it and
 * turned, so the same answer has to come out in two orientations. The other tests cover what a
 * table row can't: a skewed crossing of two long boxes, where OrientedRect acts as an independent
 * judge of the reported point and normal, and the order and replacement of results when several
 * colliders exist.
 */
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/physics/OrientedRect.h"
#include "engine/physics/Physics2D.h"
#include "support/PhysicsTest.h"

namespace {

using engine::LayerMask;
using engine::OrientedRect;
using engine::Physics2D;
using engine::RaycastHit2D;
using physics_test::NameOf;

// Used both to compare points and to grow boxes before a Contains check.
constexpr float kTolerance = 1e-2f;
const float kDiamondReach = 5.f * std::sqrt(2.f);  // centre to corner of a 10 x 10 square

class OverlapTest : public physics_test::PhysicsTest {};

// Turns a vector counter-clockwise about the origin; {10, 0} turned by 30 degrees becomes about
// {8.66, 5}.
glm::vec2 Rotate(glm::vec2 v, float degrees) {
    const float r = glm::radians(degrees);
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// A query box described in the frame of a 10 x 10 collider centred at the origin.
struct OverlapCase {
    const char* what;
    glm::vec2 centre;
    glm::vec2 size;
    float angle;
    bool overlaps;
    // In the listed cases this is the middle of the shared region; it is left at zero and not read
    // when overlaps is false.
    glm::vec2 contact;  // in the collider's frame
};

TEST_F(OverlapTest, SeparatingAxisEdgeCasesInAnyOrientation) {
    // The diamond's corner reaches 7.07 from its centre, so a centre at x = 12.07 just touches the
    // face at x = 5. With the centre at {12, 12} the world axes still overlap, as 12 is less than
    // 5 + 7.07, but along the diagonal the centres are 16.97 apart and the half extents add up to
    // only 5 + 7.07.
    const OverlapCase cases[] = {
        {"sharing an edge", {10.f, 0.f}, {10.f, 10.f}, 0.f, true, {5.f, 0.f}},
        {"just apart along x", {10.01f, 0.f}, {10.f, 10.f}, 0.f, false, {}},
        {"corner on corner", {10.f, 10.f}, {10.f, 10.f}, 0.f, true, {5.f, 5.f}},
        {"diamond corner on the face", {5.f + kDiamondReach, 0.f}, {10.f, 10.f}, 45.f, true, {5.f, 0.f}},
        {"diamond corner just off the face", {5.01f + kDiamondReach, 0.f}, {10.f, 10.f}, 45.f, false, {}},
        // Overlapping on both of the collider's axes, apart only along the diamond's own axis.
        {"apart only on the query's axis", {12.f, 12.f}, {10.f, 10.f}, 45.f, false, {}},
        {"a quarter of each", {5.f, 5.f}, {10.f, 10.f}, 0.f, true, {2.5f, 2.5f}},
        {"query inside the collider", {1.f, -1.f}, {2.f, 2.f}, 20.f, true, {1.f, -1.f}},
        {"collider inside the query", {3.f, 3.f}, {40.f, 40.f}, 10.f, true, {0.f, 0.f}},
    };
    const glm::vec2 shift{300.f, -200.f};
    engine::BoxCollider2D* collider = MakeBox("collider", shift, {10.f, 10.f});
    for (float frame : {0.f, 30.f}) {
        collider->transform().SetEulerAngles({0.f, 0.f, frame});
        // Taken after the turn, so that it describes the collider in the orientation being tested.
        const OrientedRect colliderBox = collider->worldBox();
        for (const OverlapCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", both turned " << frame << " degrees");
            // Position and angle must both follow the frame. For {10, 0} at 30 degrees the query
            // centre is about {308.66, -195}, which keeps the two boxes edge to edge.
            const glm::vec2 centre = shift + Rotate(c.centre, frame);
            std::vector<RaycastHit2D> hits;
            Physics2D::OverlapBoxAll(centre, c.size, c.angle + frame, LayerMask::Everything(), hits);
            if (!c.overlaps) {
                EXPECT_TRUE(hits.empty());
                continue;
            }
            // Fatal on purpose, because the next line reads hits[0].
            ASSERT_EQ(hits.size(), 1u);
            const RaycastHit2D& hit = hits[0];
            EXPECT_EQ(NameOf(hit.collider), "collider");
            EXPECT_VEC2_NEAR(hit.point, shift + Rotate(c.contact, frame), kTolerance);
            const OrientedRect query = OrientedRect::FromCentreSizeAngle(centre, c.size, c.angle + frame);
            // A touching contact lies exactly on an edge, where rounding may put it slightly
            // outside; growing both boxes absorbs that.
            EXPECT_TRUE(colliderBox.Grown(kTolerance).Contains(hit.point)) << "contact outside the collider";
            EXPECT_TRUE(query.Grown(kTolerance).Contains(hit.point)) << "contact outside the query box";
            EXPECT_NEAR(glm::length(hit.normal), 1.f, 1e-4f);
            EXPECT_EQ(hit.distance, 0.f);
        }
    }
}

TEST_F(OverlapTest, ContactPointLiesInsideBothRotatedBoxes) {
    // Two long boxes crossing at an angle, off centre: the shared region is a parallelogram.
    MakeBox("beam", {40.f, 10.f}, {200.f, 12.f}, 15.f);
    std::vector<RaycastHit2D> hits;
    const glm::vec2 centre{70.f, 30.f};
    const glm::vec2 size{8.f, 60.f};
    ASSERT_EQ(Physics2D::OverlapBoxAll(centre, size, -25.f, LayerMask::Everything(), hits), 1u);
    const glm::vec2 p = hits[0].point;
    // No growing here: the shared region has area, so the contact is expected within both boxes.
    EXPECT_TRUE(hits[0].collider->worldBox().Contains(p));
    EXPECT_TRUE(OrientedRect::FromCentreSizeAngle(centre, size, -25.f).Contains(p));
    // The normal separates the query from the beam: moving the query along it by the depth
    // must not make the overlap deeper.
    const OrientedRect::Overlap before =
        OrientedRect::FromCentreSizeAngle(centre, size, -25.f).OverlapWith(hits[0].collider->worldBox());
    // The extra 0.5 moves the query clearly past mere contact, which counts as an overlap.
    const OrientedRect::Overlap after =
        OrientedRect::FromCentreSizeAngle(centre + hits[0].normal * (before.depth + 0.5f), size, -25.f)
            .OverlapWith(hits[0].collider->worldBox());
    EXPECT_FALSE(after.overlaps) << "pushing along the reported normal by the depth separates the boxes";
}

TEST_F(OverlapTest, OverlapBoxAllReportsEveryTouchedColliderInEnableOrder) {
    // The names run against the order of creation and the positions run from right to left, so
    // sorting by name or by x would fail the checks below.
    MakeBox("second", {20.f, 0.f}, {10.f, 10.f});
    MakeBox("first", {-20.f, 0.f}, {10.f, 10.f});
    MakeBox("outside", {0.f, 40.f}, {10.f, 10.f});
    std::vector<RaycastHit2D> hits;
    ASSERT_EQ(Physics2D::OverlapBoxAll({0.f, 0.f}, {40.f, 10.f}, 0.f, LayerMask::Everything(), hits), 2u);
    EXPECT_EQ(NameOf(hits[0].collider), "second");
    EXPECT_EQ(NameOf(hits[1].collider), "first");
    // The query spans x from -20 to 20 and this box from 15 to 25; they share 15 to 20, whose
    // middle is 17.5.
    EXPECT_VEC2_NEAR(hits[0].point, glm::vec2(17.5f, 0.f), kTolerance);
    EXPECT_VEC2_NEAR(hits[1].point, glm::vec2(-17.5f, 0.f), kTolerance);

    // hits still holds two entries from the query above, so this also shows that a miss empties
    // it.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0.f, 100.f}, {40.f, 10.f}, 0.f, LayerMask::Everything(), hits), 0u);
    EXPECT_TRUE(hits.empty()) << "an empty query clears the old results";
}

}  // namespace
