/*
 * Checks that physics queries see the colliders as they stand at the moment of the call: enabled,
 * on active objects, in a world and at their current place and size. Rays along +x from the origin
 * read the name and distance of the nearest box, so a change shows up as another name or another
 * near face. Queries are static calls on Physics2D, while the objects belong to a World.
 */
#include <memory>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "support/PhysicsTest.h"

namespace {

using engine::BoxCollider2D;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics2D;
using engine::RaycastHit2D;
using physics_test::NameOf;

constexpr float kTolerance = 1e-3f;

class BoxCollider2DTest : public physics_test::PhysicsTest {
protected:
    // The name of what a ray along +x from the origin touches first, or "<none>".
    static std::string FirstAlongX() { return NameOf(Physics2D::Raycast({0.f, 0.f}, {1.f, 0.f}).collider); }
    static float DistanceAlongX() { return Physics2D::Raycast({0.f, 0.f}, {1.f, 0.f}).distance; }
};

TEST_F(BoxCollider2DTest, OnlyEnabledCollidersOnActiveObjectsAreSeen) {
    BoxCollider2D* box = MakeBox("box", {50.f, 0.f}, {10.f, 10.f});
    GameObject& object = box->gameObject();
    ASSERT_EQ(FirstAlongX(), "box");

    box->SetEnabled(false);
    EXPECT_EQ(FirstAlongX(), "<none>") << "disabled collider";
    box->SetEnabled(true);
    EXPECT_EQ(FirstAlongX(), "box");

    object.SetActive(false);
    EXPECT_EQ(FirstAlongX(), "<none>") << "inactive object";
    object.SetActive(true);
    EXPECT_EQ(FirstAlongX(), "box");

    GameObject* parent = GameObject::Create("parent");
    // The parent sits at the origin, so attaching the box does not move it out of the ray's way.
    object.transform().SetParent(&parent->transform());
    parent->SetActive(false);
    EXPECT_EQ(FirstAlongX(), "<none>") << "inactive parent";
    parent->SetActive(true);
    EXPECT_EQ(FirstAlongX(), "box");
}

TEST_F(BoxCollider2DTest, DestroyedCollidersLeaveTheQueries) {
    // The boxes stand in a row with near faces at 15, 35, 55 and 75, so the first name hit shows
    // which of them are gone.
    BoxCollider2D* a = MakeBox("a", {20.f, 0.f}, {10.f, 10.f});
    MakeBox("b", {40.f, 0.f}, {10.f, 10.f});
    BoxCollider2D* c = MakeBox("c", {60.f, 0.f}, {10.f, 10.f});
    MakeBox("d", {80.f, 0.f}, {10.f, 10.f});

    world.Destroy(&a->gameObject());
    EXPECT_EQ(FirstAlongX(), "b") << "an object waiting for its destroy is no longer seen";
    const RaycastHit2D heldHit = Physics2D::Raycast({0.f, 0.f}, {1.f, 0.f});
    world.Step();
    EXPECT_EQ(FirstAlongX(), "b");

    world.DestroyImmediate(&heldHit.collider->gameObject());
    EXPECT_FALSE(heldHit.collider) << "a held result reads empty once its collider is gone";
    EXPECT_EQ(FirstAlongX(), "c");

    world.Destroy(c);  // the component only
    world.Step();
    EXPECT_EQ(FirstAlongX(), "d");
}

// Uses plain TEST because the fixture brings its own World, and here the first must end before the
// second begins.
TEST(BoxCollider2DWorldTest, CollidersLeaveWithTheirWorld) {
    {
        engine::World first;
        GameObject::Create("doomed")->AddComponent<BoxCollider2D>(glm::vec2(10.f, 10.f));
        ASSERT_TRUE(Physics2D::Raycast({-20.f, 0.f}, {1.f, 0.f}));
    }
    engine::World second;
    EXPECT_FALSE(Physics2D::Raycast({-20.f, 0.f}, {1.f, 0.f})) << "nothing of the first world is left";
}

TEST_F(BoxCollider2DTest, DetachedTreesJoinTheQueriesWhenAdopted) {
    // Built outside a world, so its collider is not in the queries until Adopt takes over
    // ownership.
    auto tree = std::make_unique<GameObject>("tree");
    tree->transform().SetPosition({50.f, 0.f, 0.f});
    tree->AddChild("leaf")->AddComponent<BoxCollider2D>(glm::vec2(10.f, 10.f));
    EXPECT_EQ(FirstAlongX(), "<none>");
    world.Adopt(std::move(tree));
    EXPECT_EQ(FirstAlongX(), "leaf");
    EXPECT_NEAR(DistanceAlongX(), 45.f, kTolerance);
}

struct ScaleCase {
    const char* what;
    glm::vec3 parentScale;
    glm::vec3 scale;
    float nearFace;  // x where a ray along +x from the origin first meets the box
};

// The near face is 100 + 10 * s - 2 * |s|, with s the product of both x scales. For s = -2 that is
// 100 - 20 - 4 = 76, for s = 3 it is 100 + 30 - 6 = 124.
TEST_F(BoxCollider2DTest, LossyScaleSizesTheBoxAndNegativeScaleMirrorsTheOffset) {
    // A 4 x 4 box offset 10 to the right of an object at x = 100.
    const ScaleCase cases[] = {
        {"unscaled", {1, 1, 1}, {1, 1, 1}, 108.f},
        {"mirrored", {1, 1, 1}, {-1, 1, 1}, 88.f},
        {"mirrored and doubled", {1, 1, 1}, {-2, 1, 1}, 76.f},
        {"under a mirrored parent", {-1, 1, 1}, {1, 1, 1}, 88.f},
        {"mirrored twice", {-1, 1, 1}, {-1, 1, 1}, 108.f},
        {"parent scale stretches the box", {3, 1, 1}, {1, 1, 1}, 124.f},
    };
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({100.f, 0.f, 0.f});
    // The child stays at its parent's position, so scaling the parent moves the box through its
    // offset and not through the child's place.
    GameObject* child = parent->AddChild("child");
    child->AddComponent<BoxCollider2D>(glm::vec2(4.f, 4.f), glm::vec2(10.f, 0.f));
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        parent->transform().SetLocalScale(c.parentScale);
        child->transform().SetLocalScale(c.scale);
        ASSERT_EQ(FirstAlongX(), "child");
        EXPECT_NEAR(DistanceAlongX(), c.nearFace, kTolerance);
    }
}

TEST_F(BoxCollider2DTest, QueriesFollowMovesResizesAndParents) {
    GameObject* parent = GameObject::Create("parent");
    BoxCollider2D* box = parent->AddChild("box")->AddComponent<BoxCollider2D>(glm::vec2(10.f, 10.f));
    box->transform().SetLocalPosition({50.f, 0.f, 0.f});
    EXPECT_NEAR(DistanceAlongX(), 45.f, kTolerance);

    // The changes add up: the expected distances build on the earlier ones, and no Step runs
    // between a change and its query.
    box->transform().SetPosition({30.f, 0.f, 0.f});
    EXPECT_NEAR(DistanceAlongX(), 25.f, kTolerance) << "moved";
    box->SetSize({20.f, 10.f});
    EXPECT_NEAR(DistanceAlongX(), 20.f, kTolerance) << "resized";
    box->SetOffset({5.f, 0.f});
    EXPECT_NEAR(DistanceAlongX(), 25.f, kTolerance) << "offset";
    parent->transform().SetPosition({10.f, 0.f, 0.f});
    EXPECT_NEAR(DistanceAlongX(), 35.f, kTolerance) << "parent moved";
    box->transform().SetLocalEulerAngles({0.f, 0.f, 90.f});
    // Turned a quarter turn about its object: the offset now points up and the box stands
    // upright, 10 wide (x 35..45) and 20 high (y -5..15).
    const RaycastHit2D high = Physics2D::Raycast({0.f, 12.f}, {1.f, 0.f});
    ASSERT_TRUE(high) << "rotated";
    EXPECT_NEAR(high.point.x, 35.f, kTolerance);
    const RaycastHit2D up = Physics2D::Raycast({40.f, -50.f}, {0.f, 1.f});
    ASSERT_TRUE(up);
    // A box turned without its offset would have its lower edge at y = -10; -5 shows that the
    // offset turned as well.
    EXPECT_NEAR(up.point.y, -5.f, kTolerance) << "rotated";
    // Half extents are measured along the box's own axes, so x stays 10 although the box now
    // stands upright.
    EXPECT_NEAR(box->worldBox().halfExtents().x, 10.f, kTolerance);
}

}  // namespace
