/*
 * Checks ray queries in Physics2D against boxes whose faces sit at easily computed places. A table
 * of single rays pins down point, normal and distance on rotated and scaled boxes, along with the
 * rays that must miss. Further tests fix the rules for choosing among boxes: one holding the
 * origin is skipped, the nearest wins, and the list form sorts by distance and replaces what the
 * vector held before.
 */
#include <cmath>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "support/PhysicsTest.h"

namespace {

using engine::LayerMask;
using engine::Physics2D;
using engine::RaycastHit2D;
using physics_test::NameOf;

constexpr float kTolerance = 1e-3f;
// About 14.14, the distance from the square's centre to a corner, and so the diamond's reach along
// x and y.
const float kHalfDiagonal = 10.f * std::sqrt(2.f);  // of a 20 x 20 square
const float kInvSqrt2 = 1.f / std::sqrt(2.f);

class RaycastTest : public physics_test::PhysicsTest {};

struct RayCase {
    const char* what;
    glm::vec2 origin;
    glm::vec2 direction;
    float distance;
    // When this is null the point, normal and hitDistance below are not compared.
    const char* expectedCollider;  // nullptr: the ray touches nothing
    glm::vec2 point;
    glm::vec2 normal;
    float hitDistance;
};

TEST_F(RaycastTest, RotatedBoxesGiveFacePointNormalAndDistance) {
    // A 20 x 20 square turned 45 degrees: a diamond with its left corner at x = 100 - 14.14.
    MakeBox("diamond", {100.f, 0.f}, {20.f, 20.f}, 45.f);
    // A 2 x 1 box turned a quarter turn and scaled 10: 10 wide and 20 high in the world.
    engine::BoxCollider2D* upright = MakeBox("upright", {0.f, 500.f}, {2.f, 1.f}, 90.f);
    // The box now covers x from -5 to 5 and y from 490 to 510, the faces that the cases below aim
    // at.
    upright->transform().SetLocalScale({10.f, 10.f, 1.f});

    // The diamond's edges slope at 45 degrees, so a ray 5 above its centre line meets the face 5
    // further in than the corner: x = 100 - 14.14 + 5 = 90.86. From x = 200 at y = -5 the entry is
    // at 109.14, again 90.86 away. The upright box's left face is 45 from x = -50, so a range of
    // 44.9 falls just short.
    const RayCase cases[] = {
        {"upper-left face of the diamond", {0.f, 5.f}, {1.f, 0.f}, Physics2D::kUnlimited, "diamond",
         {100.f - kHalfDiagonal + 5.f, 5.f}, {-kInvSqrt2, kInvSqrt2}, 100.f - kHalfDiagonal + 5.f},
        {"lower-right face, from below right", {200.f, -5.f}, {-1.f, 0.f}, Physics2D::kUnlimited, "diamond",
         {100.f + kHalfDiagonal - 5.f, -5.f}, {kInvSqrt2, -kInvSqrt2}, 100.f - kHalfDiagonal + 5.f},
        {"passes above the diamond's top corner", {0.f, kHalfDiagonal + 0.1f}, {1.f, 0.f}, Physics2D::kUnlimited,
         nullptr, {}, {}, 0.f},
        {"rotated box is narrow along world x", {-50.f, 500.f}, {1.f, 0.f}, 100.f, "upright", {-5.f, 500.f},
         {-1.f, 0.f}, 45.f},
        {"rotated box is tall along world y", {0.f, 450.f}, {0.f, 1.f}, 100.f, "upright", {0.f, 490.f},
         {0.f, -1.f}, 40.f},
        {"direction need not be unit length", {3.f, 550.f}, {0.f, -2.f}, 100.f, "upright", {3.f, 510.f},
         {0.f, 1.f}, 40.f},
        {"stops short of the face", {-50.f, 500.f}, {1.f, 0.f}, 44.9f, nullptr, {}, {}, 0.f},
        {"passes beside the tall side", {-50.f, 511.f}, {1.f, 0.f}, 100.f, nullptr, {}, {}, 0.f},
        {"zero direction touches nothing", {-50.f, 500.f}, {0.f, 0.f}, 100.f, nullptr, {}, {}, 0.f},
        {"negative distance touches nothing", {-50.f, 500.f}, {1.f, 0.f}, -1.f, nullptr, {}, {}, 0.f},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.what);
        const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, LayerMask::Everything());
        if (!c.expectedCollider) {
            EXPECT_FALSE(hit) << "touched " << NameOf(hit.collider);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(NameOf(hit.collider), c.expectedCollider);
        EXPECT_VEC2_NEAR(hit.point, c.point, kTolerance);
        EXPECT_VEC2_NEAR(hit.normal, c.normal, kTolerance);
        // Distance is in world units whatever the direction's length: from y = 550 down to the top
        // at 510 is 40, although the direction given is {0, -2}.
        EXPECT_NEAR(hit.distance, c.hitDistance, kTolerance);
    }
}

TEST_F(RaycastTest, RayIgnoresTheBoxItStartsInAndThoseBehindIt) {
    MakeBox("own", {0.f, 0.f}, {10.f, 10.f});
    MakeBox("behind", {-50.f, 0.f}, {10.f, 10.f});

    EXPECT_FALSE(Physics2D::Raycast({0.f, 0.f}, {1.f, 0.f})) << "the box holding the origin must be ignored";
    // This ray runs through the whole of the box it starts on. Its range of 20 ends at x = -15,
    // well before the next box at -45, so a hit could only come from "own".
    EXPECT_FALSE(Physics2D::Raycast({5.f, 0.f}, {-1.f, 0.f}, 20.f)) << "an origin on the edge counts as inside";

    // Added only now, since the first ray above has no range limit and would have reached it.
    MakeBox("ahead", {50.f, 0.f}, {10.f, 10.f});
    const RaycastHit2D hit = Physics2D::Raycast({0.f, 0.f}, {1.f, 0.f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit.collider), "ahead");
    EXPECT_NEAR(hit.distance, 45.f, kTolerance);

    std::vector<RaycastHit2D> all;
    ASSERT_EQ(Physics2D::RaycastAll({0.f, 0.f}, {1.f, 0.f}, Physics2D::kUnlimited, LayerMask::Everything(), all), 1u);
    EXPECT_EQ(NameOf(all[0].collider), "ahead");

    // The origin lies between the two left boxes, so "behind" is again at its back, and the near
    // face of "own" is at x = -5, 15 away.
    const RaycastHit2D fromOutside = Physics2D::Raycast({-20.f, 0.f}, {1.f, 0.f});
    ASSERT_TRUE(fromOutside) << "the same box is hit by a ray from outside it";
    EXPECT_EQ(NameOf(fromOutside.collider), "own");
    EXPECT_NEAR(fromOutside.distance, 15.f, kTolerance);
}

TEST_F(RaycastTest, NearestBoxWinsWhateverTheOrderTheyWereMadeIn) {
    // The nearest box is made second of three, so neither taking the first hit found nor the last
    // one would pass.
    MakeBox("far", {60.f, 0.f}, {10.f, 10.f});
    MakeBox("near", {20.f, 0.f}, {10.f, 10.f});
    MakeBox("middle", {40.f, 0.f}, {10.f, 10.f});

    const RaycastHit2D hit = Physics2D::Raycast({0.f, 0.f}, {1.f, 0.f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit.collider), "near");
    EXPECT_NEAR(hit.distance, 15.f, kTolerance);
}

TEST_F(RaycastTest, RaycastAllSortsByDistanceAndOverwritesTheResults) {
    MakeBox("far", {60.f, 0.f}, {10.f, 10.f});
    MakeBox("near", {20.f, 0.f}, {10.f, 10.f});
    // Both tie boxes have their near face at x = 75 and differ only in height, so distance can't
    // order them; the order in which they were made does.
    MakeBox("tieFirst", {80.f, 0.f}, {10.f, 4.f});
    MakeBox("middle", {40.f, 0.f}, {10.f, 10.f});
    MakeBox("tieSecond", {80.f, 0.f}, {10.f, 8.f});
    // Covers y from 95 to 105, out of reach of a ray along y = 0.
    MakeBox("aside", {40.f, 100.f}, {10.f, 10.f});

    std::vector<RaycastHit2D> hits;
    // Fatal on mismatch, as the loop below indexes two arrays of five by the number of hits.
    ASSERT_EQ(Physics2D::RaycastAll({0.f, 0.f}, {1.f, 0.f}, 200.f, LayerMask::Everything(), hits), 5u);
    const char* order[] = {"near", "middle", "far", "tieFirst", "tieSecond"};
    const float distances[] = {15.f, 35.f, 55.f, 75.f, 75.f};
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(NameOf(hits[i].collider), order[i]) << "at " << i;
        EXPECT_NEAR(hits[i].distance, distances[i], kTolerance) << "at " << i;
        EXPECT_VEC2_NEAR(hits[i].point, glm::vec2(distances[i], 0.f), kTolerance);
    }

    // A reach of 40 takes in the faces at 15 and 35 but not the one at 55.
    ASSERT_EQ(Physics2D::RaycastAll({0.f, 0.f}, {1.f, 0.f}, 40.f, LayerMask::Everything(), hits), 2u)
        << "a shorter ray replaces the previous results";
    EXPECT_EQ(NameOf(hits[0].collider), "near");
    EXPECT_EQ(NameOf(hits[1].collider), "middle");

    // Nothing lies straight below the origin, so the two earlier hits must vanish.
    EXPECT_EQ(Physics2D::RaycastAll({0.f, 0.f}, {0.f, -1.f}, 200.f, LayerMask::Everything(), hits), 0u);
    EXPECT_TRUE(hits.empty());
}

}  // namespace
