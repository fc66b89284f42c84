/*
 * Turns pointer presses into one held virtual control, which stays down until the last pointer has
 * lifted, the button is disabled or it is given another control.
 */
#include "game/match/VirtualButton.h"

#include <algorithm>

#include "engine/core/Transform.h"

void VirtualButton::SetControl(std::string name) {
    // Released while id_ still names the old control, which would otherwise stay pressed.
    Release();
    control_ = std::move(name);
    id_ = engine::VirtualInput::Id(control_);
}

void VirtualButton::OnPointerDown(const engine::PointerEventData& e) {
    if (!id_.valid()) return;
    // A repeated press of one pointer is listed once, so one lift removes it.
    if (std::find(pointers_.begin(), pointers_.end(), e.pointerId) == pointers_.end()) pointers_.push_back(e.pointerId);
    engine::VirtualInput::SetButton(engine::InputSource::Pointer, id_, true);
    holding_ = true;
    transform().SetLocalScale(glm::vec3(kPressedScale, kPressedScale, 1.0f));
}

void VirtualButton::OnPointerUp(const engine::PointerEventData& e) {
    std::erase(pointers_, e.pointerId);
    if (pointers_.empty()) Release();
}

void VirtualButton::OnDisable() { Release(); }

void VirtualButton::Release() {
    pointers_.clear();
    // An idle button must not switch off a control it never pressed.
    if (!holding_) return;
    holding_ = false;
    engine::VirtualInput::SetButton(engine::InputSource::Pointer, id_, false);
    transform().SetLocalScale(glm::vec3(1.0f));
}
