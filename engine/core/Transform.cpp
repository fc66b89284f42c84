/*
 * Stores position, rotation and scale relative to the parent and derives world values from them on
 * demand. Setters mark the transform and its descendants dirty, and localToWorldMatrix rebuilds
 * the cached matrix when next asked. World setters convert their input into the parent's space and
 * then use the local setters. The tree itself belongs to the GameObjects, so parent and child
 * queries go through them.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kDegPerRad = 57.29577951308232f;

glm::quat EulerToQuat(const glm::vec3& deg) {
    const glm::vec3 r = deg / kDegPerRad;
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Applied right to left: z first, then x, then y. QuatToEuler relies on this order.
    return qy * qx * qz;
}

float Wrap360(float deg) {
    // fmod keeps the sign of its input, so -30 stays -30 and then becomes 330.
    float d = std::fmod(deg, 360.f);
    if (d < 0.f) d += 360.f;
    // Rounding can leave a tiny negative angle at 360 after the addition; values this close to a
    // full turn are reported as 0.
    if (d >= 359.9995f) d = 0.f;
    return d;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    // Inverse of Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    // Rounding can push the sine slightly past 1, for which asin would return NaN.
    const float sx = glm::clamp(-m[2][1], -1.f, 1.f);
    // asin yields only -90 to 90 degrees, so angles may come back in another form: (120, 0, 0)
    // returns as (60, 180, 180), the same rotation.
    const float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 degrees up or down, y and z turn about the same axis and cannot be told
        // apart, so y takes the whole turn and z is 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {Wrap360(x * kDegPerRad), Wrap360(y * kDegPerRad), Wrap360(z * kDegPerRad)};
}

}  // namespace

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}

// Keeps the rule that everything below a dirty transform is dirty too, which lets the early return
// skip the subtree.
void Transform::MarkDirty() {
    if (dirty_) return;  // descendants are dirty already
    dirty_ = true;
    for (const auto& child : gameObject().children()) child->transform().MarkDirty();
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Scale acts first, then rotation, then translation.
        glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.f), localScale_);
        const Transform* p = parent();
        // The recursion refreshes dirty ancestors first, so a clean transform never sits below a
        // dirty one, as MarkDirty requires.
        world_ = p ? p->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& p) {
    const Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

// Multiplies the local rotations up the chain at each call instead of reading the matrix, where
// scale is mixed in.
glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    const Transform* p = parent();
    // Solves parent * local = q for local, so the world rotation comes out as q.
    SetLocalRotation(p ? glm::inverse(p->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

// A per-axis product up the chain that ignores rotation: scales 2 and 3 give 6. Under a rotated,
// unevenly scaled parent it only approximates the true shape.
glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::right() const { return glm::normalize(rotation() * glm::vec3(1, 0, 0)); }

// Replaces the whole world rotation with the shortest turn from +x to dir. For (0, 3, 0) the unit
// direction is (0, 1, 0), which gives a quarter turn about z.
void Transform::SetRight(const glm::vec3& dir) {
    const float len = glm::length(dir);
    if (len < 1e-6f) return;  // no direction to point along
    const glm::vec3 to = dir / len;
    const glm::vec3 from(1, 0, 0);
    const float d = glm::dot(from, to);
    glm::quat q;
    if (d < -0.999999f) {
        q = glm::angleAxis(3.14159265358979f, glm::vec3(0, 0, 1));  // half turn about z keeps 2D flat
    } else {
        q = glm::rotation(from, to);
    }
    SetRotation(q);
}

glm::vec3 Transform::up() const { return glm::normalize(rotation() * glm::vec3(0, 1, 0)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // Needs a nonzero scale on every axis up the chain, since otherwise the matrix has no inverse.
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.f));
}

// Uses rotation only, so neither position nor scale affects the result and the length is kept.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == self.parent()) return;
    for (GameObject* a = target; a; a = a->parent()) {
        if (a == &self) return;  // would make the object its own ancestor
    }
    // World values are read before Reparent, because afterwards they would be computed from the
    // new parent.
    const glm::vec3 wp = position();
    const glm::quat wr = rotation();
    const glm::vec3 ws = lossyScale();
    self.Reparent(target);
    if (worldPositionStays) {
        const Transform* p = parent();
        localRotation_ = p ? glm::inverse(p->rotation()) * wr : wr;
        const glm::vec3 ps = p ? p->lossyScale() : glm::vec3(1.f);
        // Divides out the new parent's scale: a world scale of 2 under a parent of 4 becomes 0.5
        // locally. A zero parent axis gives 0 instead of a division by zero.
        localScale_ = glm::vec3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
        // Clearing the flag first forces MarkDirty to walk the subtree, which it would skip if
        // this transform were already dirty.
        dirty_ = false;
        MarkDirty();
        // Converts the saved position with the new parent's matrix, so it must come after
        // Reparent.
        SetPosition(wp);
    } else {
        dirty_ = false;
        MarkDirty();
    }
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& ch = gameObject().children();
    if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
    return &ch[static_cast<size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : gameObject().children()) {
        if (child->name() != head) continue;
        if (slash == std::string_view::npos) return &child->transform();
        // For "A/B" each child named A is searched for B, so a first A without a B does not end
        // the search.
        if (Transform* t = child->transform().Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject().SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject().MoveToSiblingIndex(index); }
void Transform::SetAsLastSibling() { gameObject().MoveToSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { gameObject().MoveToSiblingIndex(0); }

// Copies local values only; parent and children stay as they are, so the world pose matches only
// under equal parents.
void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    dirty_ = false;
    MarkDirty();
}

}  // namespace engine
