#pragma once

#include <array>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Rect.h"

namespace engine {

/// The transform of a UI element: a rectangle placed relative to its parent's rectangle by
/// anchors (fractions of the parent), a pivot (fraction of itself), an anchored position (pivot
/// relative to the anchors' reference point) and a size delta (size beyond the anchors' span).
/// It is a Transform, so its local position is the pivot in the parent's space; the anchored
/// position is derived from it, and changing a rectangle keeps the children's anchored positions.
/// Add it with GameObject::AddComponent<RectTransform>(); it replaces the plain transform.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    glm::vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(glm::vec2 a);
    glm::vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(glm::vec2 a);
    /// Both anchors at once.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 pivot() const { return pivot_; }
    void SetPivot(glm::vec2 p);
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 s);

    /// The pivot's offset from the anchors' reference point, in the parent's units.
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 p);
    /// Lower-left corner relative to the lower-left anchor.
    glm::vec2 offsetMin() const;
    void SetOffsetMin(glm::vec2 v);
    /// Upper-right corner relative to the upper-right anchor.
    glm::vec2 offsetMax() const;
    void SetOffsetMax(glm::vec2 v);
    /// Sets the size along one axis as the current anchors allow.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Fills the parent: anchors 0..1, no offsets.
    void Stretch();

    /// The rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    /// The corners in world (canvas) space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    /// The centre of the rectangle in world (canvas) space.
    glm::vec3 worldCenter() const;
    /// True when a world (canvas) point falls inside the rectangle.
    bool ContainsWorldPoint(glm::vec2 world) const;
    /// A world (canvas) point in this rectangle's local space.
    glm::vec2 WorldToLocal(glm::vec2 world) const;

    /// The rectangle of the parent, or an empty one at the root.
    Rect parentRect() const;

private:
    template <class F>
    void ChangeRect(F&& change);
    void CollectAnchored(std::vector<std::pair<RectTransform*, glm::vec2>>& out);
    glm::vec2 AnchorReference() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.f};
};

}  // namespace engine
