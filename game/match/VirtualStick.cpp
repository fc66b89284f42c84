/*
 * Turns one pointer's position into two input axes. The first pointer down owns the stick until it
 * lifts or the component is disabled, and Follow maps its position to the knob and the axes while
 * Release sets both back to zero.
 */
#include "game/match/VirtualStick.h"

#include <glm/geometric.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr const char* kHorizontal = "Horizontal";
constexpr const char* kVertical = "Vertical";

}  // namespace

void VirtualStick::Awake() {
    horizontal_ = engine::VirtualInput::Id(kHorizontal);
    vertical_ = engine::VirtualInput::Id(kVertical);
}

void VirtualStick::OnPointerDown(const engine::PointerEventData& e) {
    if (pointer_ != kNone) return;  // a second finger on the base does not take the stick over
    pointer_ = e.pointerId;
    Follow(e.position);
}

void VirtualStick::OnDrag(const engine::PointerEventData& e) {
    if (e.pointerId == pointer_) Follow(e.position);
}

void VirtualStick::OnPointerUp(const engine::PointerEventData& e) {
    if (e.pointerId == pointer_) Release();
}

void VirtualStick::OnDisable() { Release(); }

void VirtualStick::Follow(glm::vec2 screen) {
    const auto* base = dynamic_cast<const engine::RectTransform*>(&transform());
    // Also keeps the divisions by travel below from dividing by zero.
    if (!base || travel <= 0.0f) return;
    const glm::vec3 centre = base->worldCenter();
    glm::vec2 offset = engine::Canvas::ScreenToCanvas(screen) - glm::vec2(centre.x, centre.y);
    const float length = glm::length(offset);
    // Shortens the offset but keeps its direction: with travel 40, (60, 80) has length 100 and
    // becomes (24, 32), which gives axes of 0.6 and 0.8.
    if (length > travel) offset *= travel / length;
    if (engine::RectTransform* k = knob.Get()) k->SetAnchoredPosition(offset);
    // With the defaults the axes stay 0 below 10 units (0.25 * 40), though the knob still moves.
    // At 10 they start from a length of 0.25, not from 0.
    value_ = glm::length(offset) < deadZone * travel ? glm::vec2(0.0f) : offset / travel;
    engine::VirtualInput::SetAxis(engine::InputSource::Pointer, horizontal_, value_.x);
    engine::VirtualInput::SetAxis(engine::InputSource::Pointer, vertical_, value_.y);
}

void VirtualStick::Release() {
    if (pointer_ == kNone) return;
    pointer_ = kNone;
    value_ = glm::vec2(0.0f);
    if (engine::RectTransform* k = knob.Get()) k->SetAnchoredPosition(glm::vec2(0.0f));
    engine::VirtualInput::SetAxis(engine::InputSource::Pointer, horizontal_, 0.0f);
    engine::VirtualInput::SetAxis(engine::InputSource::Pointer, vertical_, 0.0f);
}
