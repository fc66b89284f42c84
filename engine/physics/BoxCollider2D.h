#pragma once

#include <cstdint>
#include <cstring>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/OrientedRect.h"

namespace engine {

/// A box that the physics queries (Physics2D) can touch, on its object's layer. The box is
/// `size` wide and high in the object's local units, centred at `offset`, and follows the
/// object's world position, z rotation and lossy scale: a negative x scale mirrors the offset.
/// It is seen while the component is enabled and its object active in a scene.
class BoxCollider2D final : public Component {
public:
    /// A box of this local size (negative sizes count as positive) around this local offset.
    explicit BoxCollider2D(glm::vec2 size = glm::vec2(1.f), glm::vec2 offset = glm::vec2(0.f));
    ~BoxCollider2D() override;

    /// Full local size.
    glm::vec2 size() const { return size_; }
    void SetSize(glm::vec2 size);
    /// Local position of the box centre relative to the object.
    glm::vec2 offset() const { return offset_; }
    void SetOffset(glm::vec2 offset);

    /// The box in world space as queries see it now; recomputed only after the object's world
    /// matrix, the size or the offset changed.
    const OrientedRect& worldBox() const {
        const MatrixKey key = MatrixKey::Of(gameObject().transform().localToWorldMatrix());
        if (boxValid_ && key == boxKey_) return box_;
        return RebuildWorldBox(key);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    // The bits of the parts of the world matrix the box depends on: the x and y axes and the
    // position, two floats in each word. Compared bit for bit, in one branch: this check runs
    // for every collider in every query.
    struct MatrixKey {
        std::uint64_t axisX = 0, axisY = 0, position = 0;

        static MatrixKey Of(const glm::mat4& m) {
            MatrixKey k;
            std::memcpy(&k.axisX, &m[0], sizeof k.axisX);
            std::memcpy(&k.axisY, &m[1], sizeof k.axisY);
            std::memcpy(&k.position, &m[3], sizeof k.position);
            return k;
        }
        friend bool operator==(const MatrixKey& a, const MatrixKey& b) {
            return ((a.axisX ^ b.axisX) | (a.axisY ^ b.axisY) | (a.position ^ b.position)) == 0;
        }
    };

    const OrientedRect& RebuildWorldBox(const MatrixKey& key) const;

    glm::vec2 size_;
    glm::vec2 offset_;
    mutable OrientedRect box_;
    mutable MatrixKey boxKey_;
    mutable bool boxValid_ = false;
    bool registered_ = false;
};

}  // namespace engine
