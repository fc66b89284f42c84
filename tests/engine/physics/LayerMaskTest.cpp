/*
 * Checks layer masks, the table of layer names and the filtering of physics queries by mask. A
 * mask is a 32-bit value with bit n standing for layer n; names are turned into numbers through
 * the static LayerNames table before they become bits. Unknown names and out-of-range numbers are
 * logged and left out, so a mask still holds its valid layers.
 */
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/LayerNames.h"
#include "engine/physics/Physics2D.h"
#include "support/PhysicsTest.h"

namespace {

using engine::LayerMask;
using engine::LayerNames;
using engine::LogCapture;
using engine::LogLevel;
using engine::Physics2D;
using engine::RaycastHit2D;
using physics_test::NameOf;

class LayerMaskTest : public physics_test::PhysicsTest {};

TEST_F(LayerMaskTest, MasksFromNumbersAndNames) {
    // Bits 0, 5 and 31 give 0x1 + 0x20 + 0x80000000.
    EXPECT_EQ(LayerMask::GetMask({0, 5, 31}).value(), 0x80000021u);
    EXPECT_TRUE(LayerMask::GetMask({5}).Contains(5));
    EXPECT_FALSE(LayerMask::GetMask({5}).Contains(4));
    // Layers outside 0..31 are answered with false even by the full mask; shifting a 32-bit value
    // by such a count would be undefined.
    EXPECT_FALSE(LayerMask::Everything().Contains(32));
    EXPECT_FALSE(LayerMask::Everything().Contains(-1));
    EXPECT_TRUE(LayerMask().empty());
    EXPECT_EQ(LayerMask::GetMask({2}) | LayerMask(0x10u), LayerMask(0x14u));

    ASSERT_TRUE(LayerNames::SetName(8, "Player"));
    ASSERT_TRUE(LayerNames::SetName(9, "Enemy"));
    EXPECT_EQ(LayerMask::GetMask({"Player", "Enemy"}).value(), (1u << 8) | (1u << 9));
    // Default is layer 0 without having been named here.
    EXPECT_EQ(LayerMask::GetMask({"Default"}).value(), 1u);

    LogCapture log;
    EXPECT_EQ(LayerMask::GetMask({"Player", "Ghost"}).value(), 1u << 8);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"Ghost\""), 1);
    EXPECT_EQ(LayerMask::GetMask({3, 40}).value(), 1u << 3);
    EXPECT_EQ(log.Count(LogLevel::Error, "layer 40"), 1);
}

TEST_F(LayerMaskTest, LayerNameTable) {
    ASSERT_TRUE(LayerNames::SetName(8, "Player"));
    EXPECT_EQ(LayerNames::NameToLayer("Player"), 8);
    EXPECT_EQ(LayerNames::LayerToName(8), "Player");
    EXPECT_EQ(LayerNames::NameToLayer("Nobody"), -1);
    EXPECT_EQ(LayerNames::LayerToName(99), "");

    // Capturing starts after the lookups above, so the count of 2 covers the refused SetName calls
    // for layers 9 and 32.
    LogCapture log;
    EXPECT_FALSE(LayerNames::SetName(9, "Player")) << "a name belongs to one layer";
    EXPECT_EQ(LayerNames::LayerToName(9), "");
    EXPECT_FALSE(LayerNames::SetName(32, "Skill"));
    EXPECT_EQ(log.Count(LogLevel::Error, "layer names"), 2);

    ASSERT_TRUE(LayerNames::SetName(8, "Hero")) << "renaming a layer frees its old name";
    EXPECT_EQ(LayerNames::NameToLayer("Player"), -1);
    // An empty name clears the entry, so Hero no longer resolves.
    ASSERT_TRUE(LayerNames::SetName(8, ""));
    EXPECT_EQ(LayerNames::NameToLayer("Hero"), -1);

    LayerNames::SetName(0, "Ground");
    LayerNames::Reset();
    EXPECT_EQ(LayerNames::LayerToName(0), "Default");
    EXPECT_EQ(LayerNames::NameToLayer("Ground"), -1);
}

TEST_F(LayerMaskTest, QueriesSeeOnlyTheMaskedLayers) {
    engine::BoxCollider2D* nearBox = MakeBox("near on 3", {20.f, 0.f}, {10.f, 10.f}, 0.f, 3);
    MakeBox("far on 5", {40.f, 0.f}, {10.f, 10.f}, 0.f, 5);
    const LayerMask three = LayerMask::GetMask({3});
    const LayerMask five = LayerMask::GetMask({5});

    EXPECT_EQ(NameOf(Physics2D::Raycast({0.f, 0.f}, {1.f, 0.f}, 100.f, five).collider), "far on 5");
    EXPECT_EQ(NameOf(Physics2D::Raycast({0.f, 0.f}, {1.f, 0.f}, 100.f, three | five).collider), "near on 3");
    EXPECT_FALSE(Physics2D::Raycast({0.f, 0.f}, {1.f, 0.f}, 100.f, LayerMask()));

    std::vector<RaycastHit2D> hits;
    // The area spans x 10..50 and covers both boxes, so the mask alone keeps the one on layer 5
    // out.
    ASSERT_EQ(Physics2D::OverlapBoxAll({30.f, 0.f}, {40.f, 10.f}, 0.f, three, hits), 1u);
    EXPECT_EQ(NameOf(hits[0].collider), "near on 3");
    EXPECT_EQ(Physics2D::RaycastAll({0.f, 0.f}, {1.f, 0.f}, 100.f, five, hits), 1u);
    EXPECT_EQ(NameOf(Physics2D::BoxCast({0.f, 0.f}, {4.f, 4.f}, 0.f, {1.f, 0.f}, 100.f, five).collider), "far on 5");

    // The box keeps its name but now sits on layer 5, where its face at x = 15 comes before the
    // other one at 35.
    nearBox->gameObject().SetLayer(5);
    EXPECT_EQ(NameOf(Physics2D::Raycast({0.f, 0.f}, {1.f, 0.f}, 100.f, five).collider), "near on 3")
        << "a layer change is seen by the next query";
}

}  // namespace
