#pragma once

#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

/// Position, rotation and scale of an object relative to its parent. The hierarchy itself is
/// owned by the game objects; the transform reads it. World values are cached and recomputed
/// only after a change up the chain.
class Transform : public Component {
public:
    Transform() = default;

    glm::vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p);
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    /// Euler angles in degrees (z is the 2D rotation), applied z, then x, then y.
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s);

    /// World position.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    /// World rotation.
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    /// Product of the scales up the chain (exact while rotations are about z only).
    glm::vec3 lossyScale() const;

    /// The world x axis of this transform.
    glm::vec3 right() const;
    /// Rotates (shortest rotation from world right) so the x axis points along dir; scale untouched.
    void SetRight(const glm::vec3& dir);
    /// The world y axis of this transform.
    glm::vec3 up() const;

    /// Local point to world.
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    /// World point to local.
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    /// Local direction to world (rotation only).
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    const glm::mat4& localToWorldMatrix() const;

    /// The parent's transform, or nullptr at the root.
    Transform* parent() const;
    /// Moves this object under another (nullptr: to the root of its scene). With
    /// worldPositionStays the world pose is kept, else the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    /// The i-th child in order; nullptr when out of range.
    Transform* GetChild(int index) const;
    /// A descendant by path of names ("a/b/c"), direct children first; nullptr when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    /// Marks this transform and its descendants as needing their world values again.
    void MarkDirty();
    /// Copies local position, rotation and scale from another transform.
    void CopyLocalFrom(const Transform& other);

private:
    glm::vec3 localPosition_{0.f};
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
    mutable glm::mat4 world_{1.f};
    mutable bool dirty_ = true;
};

}  // namespace engine
