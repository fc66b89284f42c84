#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerNames.h"

namespace physics_test {

// A world to put boxes in; layer names go back to their defaults after every test.
class PhysicsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::LayerNames::Reset(); }

    // A root object at this position and z angle carrying a box of this local size.
    engine::BoxCollider2D* MakeBox(const std::string& name, glm::vec2 position, glm::vec2 size,
                                   float angleDegrees = 0.f, int layer = 0) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->transform().SetPosition({position, 0.f});
        object->transform().SetEulerAngles({0.f, 0.f, angleDegrees});
        return object->AddComponent<engine::BoxCollider2D>(size);
    }

    engine::World world;
};

inline std::string NameOf(const engine::Ref<engine::BoxCollider2D>& collider) {
    return collider ? collider->gameObject().name() : std::string("<none>");
}

}  // namespace physics_test

// Component-wise closeness of two points, reported with both values.
#define EXPECT_VEC2_NEAR(actual, expected, tolerance)              \
    do {                                                           \
        const glm::vec2 a_ = (actual);                             \
        const glm::vec2 e_ = (expected);                           \
        EXPECT_NEAR(a_.x, e_.x, (tolerance)) << "x of " #actual;   \
        EXPECT_NEAR(a_.y, e_.y, (tolerance)) << "y of " #actual;   \
    } while (false)
