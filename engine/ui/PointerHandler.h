#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

/// A UI component that takes pointer events. The event system sends each pointer to the
/// nearest handler above the topmost graphic under it (buttons, scroll bars, the battle HUD's
/// stick and buttons derive from this). Every hook does nothing by default.
class PointerHandler : public Component {
public:
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    /// Down and up on this same handler.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
