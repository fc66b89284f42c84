#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A control that runs its click listeners when a pointer goes down and up on it while it is
/// interactable (itself and through its canvas groups).
class Button : public Selectable {
public:
    /// The click listeners.
    UiEvent<>& onClick() { return onClick_; }

    void OnPointerClick(const PointerEventData& e) override;

private:
    UiEvent<> onClick_;
};

}  // namespace engine
