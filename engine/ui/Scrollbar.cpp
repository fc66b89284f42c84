/*
 * Keeps a value, a handle size and a direction, and shows them by moving the handle's anchors
 * inside its parent, the track. Set is the one place where the value changes: it clamps, snaps,
 * redraws and then tells the listeners. Pointer input runs the other way: DragTo turns a screen
 * point into a value and hands it to SetValue, using the grab offset that OnPointerDown left.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int Scrollbar::axis() const {
    return (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
}

bool Scrollbar::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

void Scrollbar::SetValue(float v) { Set(v, true); }

void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::Set(float v, bool notify) {
    float clamped = std::clamp(v, 0.f, 1.f);
    // With 5 steps the span is 4, so 0.6 becomes 2.4, rounds to 2 and gives 0.5. One step is left
    // out because its span of 0 would be a divisor.
    if (steps_ > 1) {
        const auto span = static_cast<float>(steps_ - 1);
        clamped = std::round(clamped * span) / span;
    }
    const bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    // Listeners run last, so one that reads the bar sees the new value and handle position.
    if (changed && notify) onValueChanged_.Invoke(value_);
}

void Scrollbar::SetSize(float s) {
    size_ = std::clamp(s, 0.f, 1.f);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
    steps_ = std::max(0, n);
    Set(value_, true);
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handle_.Get();
    if (!h) return;
    const int a = axis();
    // The handle can travel only the part of the track it does not cover. Value 0.25 and size 0.2
    // give a movement of 0.2: anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float movement = value_ * (1.f - size_);
    glm::vec2 min(0.f), max(1.f);
    if (reversed()) {
        min[a] = 1.f - movement - size_;
        max[a] = 1.f - movement;
    } else {
        min[a] = movement;
        max[a] = movement + size_;
    }
    h->SetAnchors(min, max);
}

void Scrollbar::DragTo(glm::vec2 screen) {
    RectTransform* h = handle_.Get();
    auto* track = h ? dynamic_cast<RectTransform*>(h->parent()) : nullptr;
    if (!track) return;
    const int a = axis();
    const Rect r = track->rect();
    const glm::vec2 local = track->WorldToLocal(Canvas::ScreenToCanvas(screen));
    const float handleLength = r.size()[a] * size_;
    const float room = r.size()[a] - handleLength;
    if (room <= 0.f) return;
    // Undoes UpdateVisuals: the handle's centre, less half its length, as a share of the free
    // room. On a track from -100 to 100 with size 0.2, the handle is 40 and the room 160, so a
    // point at 20 gives 100 / 160 = 0.625. Points past the ends are clamped by SetValue.
    const float pos = (local[a] - grabOffset_ - r.min()[a] - handleLength * 0.5f) / room;
    SetValue(reversed() ? 1.f - pos : pos);
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
    // The base class records the press even when the bar is not interactable.
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    RectTransform* h = handle_.Get();
    auto* track = h ? dynamic_cast<RectTransform*>(h->parent()) : nullptr;
    if (!track) return;
    const glm::vec2 world = Canvas::ScreenToCanvas(e.position);
    if (h->ContainsWorldPoint(world)) {
        // Grabbing the handle keeps it under the finger where it was taken.
        const glm::vec2 local = track->WorldToLocal(world);
        const glm::vec2 centre = track->WorldToLocal(glm::vec2(h->worldCenter()));
        grabOffset_ = local[axis()] - centre[axis()];
        return;
    }
    // A press on the bare track centres the handle on the pointer, as far as the ends allow.
    grabOffset_ = 0.f;
    DragTo(e.position);
}

void Scrollbar::OnBeginDrag(const PointerEventData& e) {
    if (IsInteractable()) DragTo(e.position);
}

void Scrollbar::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) DragTo(e.position);
}

}  // namespace engine
