/*
 * Gates a button's click listeners behind the active, enabled and interactable checks, and tells
 * the focus navigator of a tap before they run.
 */
#include "engine/ui/Button.h"

#include "engine/ui/FocusNavigator.h"

namespace engine {

bool Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    onClick_.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    FocusNavigator::NotePointerPress(*this);
    Press();
}

}  // namespace engine
