#pragma once

#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"

class TouchLayoutEditor;

// The touch layout screen's fight area: every finger or mouse press on it (on a control or on
// the dimmed fight around them) goes to the editor, which finds the control under it.
class TouchLayoutSurface : public engine::PointerHandler {
public:
    engine::Ref<TouchLayoutEditor> editor;

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
};
