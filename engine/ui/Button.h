#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A control that runs its click listeners when a pointer goes down and up on it while it is
/// interactable (itself and through its canvas groups), or when the focus navigator presses it.
class Button : public Selectable {
public:
    /// The click listeners.
    UiEvent<>& onClick() { return onClick_; }

    /// Runs the click listeners as a tap would: only while the button is active, enabled and
    /// interactable. Returns whether it ran them.
    bool Press();

    /// A back button (close, cancel, no) is what the back key presses in its screen; see
    /// FocusNavigator. Names ending in "Back", "Close" or "Cancel" count as back buttons too.
    bool isBackButton() const { return backButton_; }
    void SetBackButton(bool on) { backButton_ = on; }

    void OnPointerClick(const PointerEventData& e) override;

private:
    UiEvent<> onClick_;
    bool backButton_ = false;
};

}  // namespace engine
