/*
 * Follows a shape from outline to drawable triangles. The mesh builder tests measure areas and
 * vertex colours of single shapes; the draw tests then pose a skeleton, build a draw list from it
 * and append that to a triangle buffer, checking items, spans and vertices on the way. The order
 * matters: a changed pose reaches the buffer only through a new Build and Append, and the buffer
 * is cleared first because Append adds to what it holds. The last test covers the transform
 * arithmetic alone, blending and inverting.
 */
#include "engine/animation/SkeletonDrawList.h"

#include <cmath>
#include <span>
#include <utility>

#include <gtest/gtest.h>

#include "engine/animation/AnimationState.h"
#include "engine/animation/ShapeMeshBuilder.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/TriangleBuffer.h"
#include "engine/animation/support/TestSkeleton.h"

namespace {

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Total unsigned area of a mesh's triangles in [from, to) of its index list.
float MeshArea(const engine::ShapeMesh& m, std::size_t from, std::size_t to) {
    float area = 0.f;
    // Each step takes one triangle, so the range must start on a triangle and span a multiple of
    // three indices. Areas are summed unsigned, so overlapping triangles raise the total instead
    // of cancelling out.
    for (std::size_t i = from; i < to; i += 3) {
        const glm::vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                        c = m.vertices[m.indices[i + 2]].position;
        area += 0.5f * std::fabs(Cross(b - a, c - a));
    }
    return area;
}

TEST(ShapeMeshBuilder, FillsCoverTheShapeExactlyAndOutlinesRingIt) {
    // An L: concave, so it is ear-clipped; the fill must cover its area with no overlap.
    const glm::vec2 l[] = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};
    engine::ShapeStyle plain;
    const auto lMesh = engine::ShapeMeshBuilder::Build(l, plain);
    ASSERT_EQ(lMesh.error, "");
    // The foot is 4 x 1 and the upright above it 1 x 2, together 6. A fan that spilled into the
    // notch would come out larger.
    EXPECT_NEAR(MeshArea(lMesh.mesh, 0, lMesh.mesh.indices.size()), 6.f, 1e-4f);

    // A clockwise square with a 0.5 outline: fill 4, ring (2 + 1)^2 - 4 = 5 with mitred corners.
    const glm::vec2 square[] = {{0, 0}, {0, 2}, {2, 2}, {2, 0}};
    engine::ShapeStyle outlined;
    outlined.outlineWidth = 0.5f;
    const auto sq = engine::ShapeMeshBuilder::Build(square, outlined);
    ASSERT_EQ(sq.error, "");
    const std::size_t ringIndices = 4 * 6;  // outline first: two triangles per edge
    EXPECT_NEAR(MeshArea(sq.mesh, 0, ringIndices), 5.f, 1e-4f);
    EXPECT_NEAR(MeshArea(sq.mesh, ringIndices, sq.mesh.indices.size()), 4.f, 1e-4f);

    // A circle's fan is close to pi r^2.
    const auto circle = engine::ShapeMeshBuilder::EllipseOutline(10.f, 10.f);
    const auto disc = engine::ShapeMeshBuilder::Build(circle, plain);
    // The arguments are full width and height, so the radius is 5 and the area 25 pi. The 3%
    // tolerance allows for straight edges standing in for the arc.
    EXPECT_NEAR(MeshArea(disc.mesh, 0, disc.mesh.indices.size()), 3.14159f * 25.f, 0.03f * 3.14159f * 25.f);
}

TEST(ShapeMeshBuilder, GradientsColourVerticesAlongTheirAxis) {
    const auto rect = engine::ShapeMeshBuilder::RoundedRectOutline(4.f, 2.f, 0.f);
    engine::ShapeStyle style;
    style.fill = {1, 0, 0, 1};
    style.gradient = engine::ShapeStyle::Gradient::Linear;
    style.gradientColor = {0, 0, 1, 1};
    style.gradientAngle = 0.f;  // red on the left, blue on the right
    const auto r = engine::ShapeMeshBuilder::Build(rect, style);
    ASSERT_EQ(r.error, "");
    for (const engine::ShapeVertex& v : r.mesh.vertices) {
        // The rectangle is centred on the origin, so x runs from -2 to 2 and t from 0 (all fill
        // colour) to 1 (all gradient colour).
        const float t = (v.position.x + 2.f) / 4.f;
        EXPECT_NEAR(v.color.z, t, 1e-5f);
        EXPECT_NEAR(v.color.x, 1.f - t, 1e-5f);
    }
}

TEST(ShapeMeshBuilder, RadialShadingReachesTheFillAllAlongTheEdge) {
    // A wide glow: transparent all round its edge, not only at its far ends.
    const auto oval = engine::ShapeMeshBuilder::EllipseOutline(8.f, 2.f);
    engine::ShapeStyle style;
    style.fill = {1, 1, 1, 0};
    style.gradient = engine::ShapeStyle::Gradient::Radial;
    style.gradientColor = {1, 1, 1, 1};
    const auto r = engine::ShapeMeshBuilder::Build(oval, style);
    ASSERT_EQ(r.error, "");
    // The mesh is a fan: one centre vertex, stored first, and one for each outline point. The
    // centre takes the gradient colour and the rim the fill.
    ASSERT_EQ(r.mesh.vertices.size(), oval.size() + 1);
    EXPECT_EQ(r.mesh.vertices[0].position, glm::vec2(0.f));
    EXPECT_EQ(r.mesh.vertices[0].color.w, 1.f);
    // Shading must be measured relative to the rim in each direction. By plain distance over the
    // longest radius, 4, the rim point (0, 1) would be only a quarter of the way out and keep an
    // alpha of 0.75.
    for (std::size_t i = 1; i < r.mesh.vertices.size(); ++i) EXPECT_EQ(r.mesh.vertices[i].color.w, 0.f) << i;
}

class DrawTest : public ::testing::Test {
protected:
    // Declared before the skeleton, which is constructed from it: members initialise in
    // declaration order.
    std::shared_ptr<const engine::SkeletonData> data = animtest::LoadTestSkeleton();
    engine::Skeleton skeleton{data};
    engine::SkeletonDrawList list;
    engine::TriangleBuffer buffer;
};

TEST_F(DrawTest, ItemsFollowDrawOrderWithSlotColoursAndSkipHiddenSlots) {
    skeleton.SetColor({1.f, 1.f, 1.f, 0.5f});
    list.Build(skeleton, {});
    ASSERT_EQ(list.items().size(), 2u);  // the glow slot is empty in the setup pose
    EXPECT_EQ(list.items()[0].slot, data->FindSlot("body"));
    EXPECT_EQ(list.items()[1].slot, data->FindSlot("hand"));
    // Items carry the slot colour times the skeleton's: green is 0x80 = 128 of 255, and alpha is 1
    // x 0.5.
    EXPECT_FLOAT_EQ(list.items()[0].color.y, 128.f / 255.f);
    EXPECT_FLOAT_EQ(list.items()[0].color.w, 0.5f);

    buffer.Append(list);
    ASSERT_EQ(buffer.spans().size(), 1u);  // two normal-blend shapes share one span
    EXPECT_EQ(buffer.spans()[0].count, buffer.vertices().size());
    EXPECT_EQ(buffer.vertices().size() % 3, 0u);
    // The white box times the slot's ff8080 at half alpha.
    EXPECT_EQ(buffer.vertices()[0].color, glm::u8vec4(255, 128, 128, 128));

    engine::AnimationState state(data);
    state.SetAnimation("wave", false);
    state.Update(0.5f);  // hand faded out completely, glow shown additively
    state.Apply(skeleton);
    list.Build(skeleton, {});
    // Still two items, but not the same two: the hand, at zero alpha, is dropped and the glow
    // takes its place.
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_EQ(list.items()[1].slot, data->FindSlot("glow"));
    buffer.Clear();
    buffer.Append(list);
    // A change of blend mode starts a new span, which begins at the vertex where the first one
    // ends.
    ASSERT_EQ(buffer.spans().size(), 2u);
    EXPECT_EQ(buffer.spans()[1].blend, engine::BlendMode::Additive);
    EXPECT_EQ(buffer.spans()[1].first, buffer.spans()[0].count);
}

TEST_F(DrawTest, NegativeRootScaleMirrorsEveryVertex) {
    list.Build(skeleton, engine::Affine2::FromTRS(100.f, 20.f, 0.f, 1.f, 1.f));
    buffer.Append(list);
    // A copy, because the buffer is cleared and refilled below; a reference would end up comparing
    // the mirrored vertices with themselves.
    const std::vector<engine::ColorVertex> facingRight = buffer.vertices();
    list.Build(skeleton, engine::Affine2::FromTRS(100.f, 20.f, 0.f, -1.f, 1.f));
    buffer.Clear();
    buffer.Append(list);
    ASSERT_EQ(buffer.vertices().size(), facingRight.size());
    for (std::size_t i = 0; i < facingRight.size(); ++i) {
        // The mirror line is the root's x = 100, so a vertex at 110 must land on 90 while its
        // height stays.
        EXPECT_NEAR(buffer.vertices()[i].position.x - 100.f, -(facingRight[i].position.x - 100.f), 1e-4f);
        EXPECT_NEAR(buffer.vertices()[i].position.y, facingRight[i].position.y, 1e-4f);
    }
    // The hand sits at bone (10, 5): mirrored to x = 90.
    const engine::Affine2& hand = list.items()[1].world;
    EXPECT_NEAR(hand.Apply({0.f, 0.f}).x, 90.f, 1e-4f);
}

TEST_F(DrawTest, TwoSkeletonsReuseTheBufferAfterWarmUp) {
    engine::Skeleton other(data);
    ASSERT_TRUE(other.SetSkin("red"));
    engine::SkeletonDrawList otherList;
    const glm::vec2* storage = nullptr;
    std::size_t size = 0;
    for (int frame = 0; frame < 3; ++frame) {
        buffer.Clear();
        list.Build(skeleton, {});
        otherList.Build(other, engine::Affine2::FromTRS(50.f, 0.f, 0.f, -1.f, 1.f));
        buffer.Append(list);
        buffer.Append(otherList);
        // The address is taken after both appends of the first frame, since either may still grow
        // the storage. Later frames must find the same address, which shows that Clear keeps the
        // memory and nothing is reallocated.
        if (frame == 0) {
            storage = &buffer.vertices().front().position;
            size = buffer.vertices().size();
        }
        EXPECT_EQ(&buffer.vertices().front().position, storage);
        EXPECT_EQ(buffer.vertices().size(), size);
    }
}

TEST(DrawNone, ANoneAttachmentHidesTheDefaultSkinsPart) {
    nlohmann::json j = animtest::TestSkeletonJson();
    j["skins"]["red"]["hand"]["fist"] = nlohmann::json::parse(R"({"type": "none"})");
    const auto r = engine::SkeletonLoader::LoadString(j.dump(), "none.json");
    ASSERT_EQ(r.error, "");
    engine::Skeleton skeleton(r.data);
    engine::SkeletonDrawList list;
    engine::TriangleBuffer buffer;
    const int bodySlot = r.data->FindSlot("body"), handSlot = r.data->FindSlot("hand");
    // Rebuilds everything for the current skin and returns the vertex count. The buffer holds
    // three vertices per triangle without sharing, so this number compares directly with a mesh's
    // index count.
    auto triangles = [&] {
        list.Build(skeleton, {});
        buffer.Clear();
        buffer.Append(list);
        return buffer.vertices().size();
    };
    const std::size_t withFist = triangles();
    EXPECT_GT(withFist, skeleton.slotAttachment(bodySlot)->mesh.indices.size());
    ASSERT_TRUE(skeleton.SetSkin("red"));
    // The skin's entry is a real attachment with an empty mesh, not null; it takes precedence over
    // the default skin's fist and draws nothing.
    ASSERT_NE(skeleton.slotAttachment(handSlot), nullptr);
    EXPECT_TRUE(skeleton.slotAttachment(handSlot)->mesh.indices.empty());
    EXPECT_EQ(triangles(), skeleton.slotAttachment(bodySlot)->mesh.indices.size());  // the body alone
    ASSERT_TRUE(skeleton.SetSkin("default"));
    EXPECT_EQ(triangles(), withFist);
}

TEST(DrawSprites, SpriteAttachmentsBecomeTheirOwnSpans) {
    nlohmann::json j = animtest::TestSkeletonJson();
    j["skins"]["default"]["glow"]["badge"] = nlohmann::json::parse(
        R"({"type": "sprite", "sprite": "UI/Badge", "x": 1, "y": 2, "width": 4, "height": 2, "color": "ffffff80"})");
    // Makes the badge the slot's setup attachment, so it shows without any animation playing.
    j["slots"][2]["attachment"] = "badge";
    const auto r = engine::SkeletonLoader::LoadString(j.dump(), "sprite.json");
    ASSERT_EQ(r.error, "");
    engine::Skeleton skeleton(r.data);
    engine::SkeletonDrawList list;
    list.Build(skeleton, engine::Affine2::FromTRS(0.f, 0.f, 0.f, -1.f, 1.f));
    engine::TriangleBuffer buffer;
    buffer.Append(list);
    ASSERT_EQ(buffer.spans().size(), 2u);
    const engine::TriangleSpan& sprite = buffer.spans()[1];
    ASSERT_NE(sprite.sprite, nullptr);
    EXPECT_EQ(sprite.sprite->sprite, "UI/Badge");
    // A sprite span adds no vertices; what it needs for drawing is its own transform and colour.
    EXPECT_EQ(sprite.count, 0u);
    // The picture is a unit square about its centre, so the corner is x = 1 + 0.5 x 4 = 3 and y =
    // 2 + 0.5 x 2 = 3, and the mirrored root turns x into -3.
    const glm::vec2 corner = sprite.spriteWorld.Apply({0.5f, 0.5f});  // top right of the picture, mirrored
    EXPECT_NEAR(corner.x, -3.f, 1e-5f);
    EXPECT_NEAR(corner.y, 3.f, 1e-5f);
    EXPECT_NEAR(sprite.spriteColor.w, 128.f / 255.f, 1e-6f);
}

}  // namespace

// A bone on its way between two poses turns the shorter way round (also across the half turn),
// keeps its length and scale changing evenly, and keeps a mirror it had at both ends.
TEST(PoseBetween, TurnsTheShorterWayAndKeepsLengths) {
    struct Case {
        const char* what;
        float fromDegrees, toDegrees, fromScale, toScale;
        float expectDegrees, expectScale;
    };
    // The second case is 20 degrees apart the short way, through 180, where averaging the two
    // numbers would give 0. In the first, averaging the matrices entry by entry would shrink the
    // bone to about 0.71 of its length.
    const Case cases[] = {
        {"a quarter turn", 0.f, 90.f, 1.f, 1.f, 45.f, 1.f},
        {"across the half turn", 170.f, -170.f, 1.f, 1.f, 180.f, 1.f},
        {"backwards", 30.f, -30.f, 2.f, 4.f, 0.f, 3.f},
    };
    for (const Case& c : cases) {
        // Mirroring negates the x scale at both ends, so the halfway transform must be mirrored
        // too.
        for (const float mirror : {1.f, -1.f}) {
            const engine::Affine2 from = engine::Affine2::FromTRS(2.f, 4.f, c.fromDegrees, c.fromScale * mirror, c.fromScale);
            const engine::Affine2 to = engine::Affine2::FromTRS(6.f, 0.f, c.toDegrees, c.toScale * mirror, c.toScale);
            const engine::Affine2 half = engine::Affine2::Between(from, to, 0.5f);
            const engine::Affine2 expected =
                engine::Affine2::FromTRS(4.f, 2.f, c.expectDegrees, c.expectScale * mirror, c.expectScale);
            // Matrix entries are compared instead of angles, so that 180 and -180 degrees count as
            // the same turn.
            for (const auto& [got, want] : {std::pair{half.a, expected.a}, {half.b, expected.b}, {half.c, expected.c},
                                            {half.d, expected.d}, {half.tx, expected.tx}, {half.ty, expected.ty}}) {
                EXPECT_NEAR(got, want, 1e-4f) << c.what << (mirror < 0.f ? ", mirrored" : "");
            }
        }
    }
    // With a turn, an offset and unequal scales together, merely transposing or negating parts of
    // the matrix would not invert it.
    const engine::Affine2 m = engine::Affine2::FromTRS(3.f, -1.f, 37.f, 2.f, 0.5f);
    const engine::Affine2 round = m * m.Inverse();
    EXPECT_NEAR(round.a, 1.f, 1e-5f);
    EXPECT_NEAR(round.b, 0.f, 1e-5f);
    EXPECT_NEAR(round.tx, 0.f, 1e-5f);
    EXPECT_NEAR(round.ty, 0.f, 1e-5f);
}
