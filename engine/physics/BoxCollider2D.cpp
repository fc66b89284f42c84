#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

// World axes shorter than this come from a zero scale: the box is flat along them.
constexpr float kDegenerateAxis = 1e-12f;

}  // namespace

BoxCollider2D::BoxCollider2D(glm::vec2 size, glm::vec2 offset) : size_(glm::abs(size)), offset_(offset) {}

BoxCollider2D::~BoxCollider2D() {
    // Normally OnDisable has already left the registry; this covers a collider dropped in any
    // other way, so the registry never holds a dangling pointer.
    if (registered_) Physics2D::Unregister(this);
}

void BoxCollider2D::SetSize(glm::vec2 size) {
    size_ = glm::abs(size);
    boxValid_ = false;
}

void BoxCollider2D::SetOffset(glm::vec2 offset) {
    offset_ = offset;
    boxValid_ = false;
}

const OrientedRect& BoxCollider2D::RebuildWorldBox(const MatrixKey& key) const {
    const glm::mat4& m = gameObject().transform().localToWorldMatrix();
    // The matrix columns are the object's world x and y axes scaled by the lossy scale, so
    // their lengths give the box its world extents and the x column its rotation about z.
    const glm::vec2 col0(m[0].x, m[0].y);
    const glm::vec2 col1(m[1].x, m[1].y);
    const float lengthX = glm::length(col0);
    const float lengthY = glm::length(col1);
    glm::vec2 axisX(1.f, 0.f);
    if (lengthX > kDegenerateAxis) {
        axisX = col0 / lengthX;
    } else if (lengthY > kDegenerateAxis) {
        axisX = glm::vec2(col1.y, -col1.x) / lengthY;
    }
    const glm::vec4 centre = m * glm::vec4(offset_, 0.f, 1.f);
    box_ = OrientedRect(glm::vec2(centre.x, centre.y), axisX, glm::vec2(lengthX * size_.x, lengthY * size_.y) * 0.5f);
    boxKey_ = key;
    boxValid_ = true;
    return box_;
}

void BoxCollider2D::OnEnable() {
    if (registered_) return;
    Physics2D::Register(this);
    registered_ = true;
}

void BoxCollider2D::OnDisable() {
    if (!registered_) return;
    Physics2D::Unregister(this);
    registered_ = false;
}

}  // namespace engine
