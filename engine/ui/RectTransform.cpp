/*
 * Works out a rectangle on demand from the parent's rectangle, the anchors, the pivot and the size
 * delta. What is stored for its place is the local position; the anchored position is that minus a
 * reference point which moves with the parent, the anchors and the pivot. Setters for those values
 * therefore go through ChangeRect, which notes anchored positions, makes the change, then writes
 * the local positions that restore them.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

template <class F>
void RectTransform::ChangeRect(F&& change) {
    // Children keep their anchored positions when this rectangle changes; the list is in tree
    // order, so each child is placed after its parent has its new rectangle.
    std::vector<std::pair<RectTransform*, glm::vec2>> saved;
    // This rectangle goes in first: its own reference point moves with its anchors and pivot, so
    // it needs the same correction as its children.
    saved.emplace_back(this, anchoredPosition());
    CollectAnchored(saved);
    change();
    for (auto& [rt, pos] : saved) {
        const glm::vec3 lp = rt->localPosition();
        const glm::vec2 p = rt->AnchorReference() + pos;
        if (p.x != lp.x || p.y != lp.y) rt->SetLocalPosition({p, lp.z});
    }
}

// The children whose places follow this rectangle, and theirs in turn as far as their rectangles
// change with it: a child anchored to one point keeps its size whatever its parent's, so below it
// nothing moves.
void RectTransform::CollectAnchored(std::vector<std::pair<RectTransform*, glm::vec2>>& out) {
    for (const auto& child : gameObject().children()) {
        auto* rt = dynamic_cast<RectTransform*>(&child->transform());
        if (!rt) continue;
        out.emplace_back(rt, rt->anchoredPosition());
        if (rt->anchorMin_ != rt->anchorMax_) rt->CollectAnchored(out);
    }
}

Rect RectTransform::parentRect() const {
    const Transform* p = parent();
    const auto* prt = dynamic_cast<const RectTransform*>(p);
    return prt ? prt->rect() : Rect{};
}

glm::vec2 RectTransform::AnchorReference() const {
    const Rect pr = parentRect();
    // The pivot picks a point between the anchors: anchors 0.2 and 0.6 with pivot 0.5 give 0.4,
    // which in a parent running from -100 to 100 is the point -20.
    const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.min() + pr.size() * anchor;
}

Rect RectTransform::rect() const {
    // A parent 200 wide, anchors 0.25 and 0.75 and a size delta of 20 give a width of 120; with
    // pivot 0.5 the rectangle starts at x = -60.
    const glm::vec2 size = parentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::anchoredPosition() const {
    const glm::vec3 lp = localPosition();
    return glm::vec2(lp.x, lp.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    const glm::vec2 at = AnchorReference() + p;
    const glm::vec3 lp = localPosition();
    if (at.x == lp.x && at.y == lp.y) return;
    SetLocalPosition({at, lp.z});
}

void RectTransform::SetAnchorMin(glm::vec2 a) {
    if (a == anchorMin_) return;
    ChangeRect([&] { anchorMin_ = a; });
}

void RectTransform::SetAnchorMax(glm::vec2 a) {
    if (a == anchorMax_) return;
    ChangeRect([&] { anchorMax_ = a; });
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    ChangeRect([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(glm::vec2 p) {
    if (p == pivot_) return;
    ChangeRect([&] { pivot_ = p; });
}

void RectTransform::SetSizeDelta(glm::vec2 s) {
    if (s == sizeDelta_) return;
    ChangeRect([&] { sizeDelta_ = s; });
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (glm::vec2(1.f) - pivot_); }

void RectTransform::SetOffsetMin(glm::vec2 v) {
    // The opposite corner is read before anything changes, so that it can stay put. With size
    // delta 100, pivot 0.5 and anchored position 0 it is at 50; setting the lower corner to -30
    // makes the size delta 80 and the anchored position 10, and the upper corner is still at 50.
    const glm::vec2 max = offsetMax();
    const glm::vec2 size = max - v;
    ChangeRect([&] { sizeDelta_ = size; });
    SetAnchoredPosition(v + size * pivot_);
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 min = offsetMin();
    const glm::vec2 size = v - min;
    ChangeRect([&] { sizeDelta_ = size; });
    SetAnchoredPosition(min + size * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    // The part of the size the anchors already give; the size delta supplies the rest and can be
    // negative. With a span of 200, a wanted size of 150 needs a delta of -50.
    const float span = parentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    glm::vec2 s = sizeDelta_;
    s[i] = size - span;
    SetSizeDelta(s);
}

void RectTransform::Stretch() {
    ChangeRect([&] {
        anchorMin_ = glm::vec2(0.f);
        anchorMax_ = glm::vec2(1.f);
        sizeDelta_ = glm::vec2(0.f);
    });
    // ChangeRect has just restored the old anchored position, so it must be cleared afterwards,
    // not before.
    SetAnchoredPosition(glm::vec2(0.f));
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    return {TransformPoint({r.x, r.y, 0.f}), TransformPoint({r.x, r.yMax(), 0.f}),
            TransformPoint({r.xMax(), r.yMax(), 0.f}), TransformPoint({r.xMax(), r.y, 0.f})};
}

glm::vec3 RectTransform::worldCenter() const {
    const glm::vec2 c = rect().center();
    return TransformPoint({c, 0.f});
}

glm::vec2 RectTransform::WorldToLocal(glm::vec2 world) const {
    const glm::vec3 l = InverseTransformPoint({world, 0.f});
    return {l.x, l.y};
}

// The test is made in local space, so a rotated or scaled rectangle is still compared as an
// upright one.
bool RectTransform::ContainsWorldPoint(glm::vec2 world) const { return rect().Contains(WorldToLocal(world)); }

}  // namespace engine
