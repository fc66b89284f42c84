/*
 * Passes each pointer press, drag and release on to the editor that the reference resolves to;
 * while it resolves to null, the events are dropped.
 */
#include "game/menus/TouchLayoutSurface.h"

#include "game/menus/TouchLayoutEditor.h"

void TouchLayoutSurface::OnPointerDown(const engine::PointerEventData& e) {
    if (TouchLayoutEditor* target = editor.Get()) target->PointerDown(e);
}

void TouchLayoutSurface::OnDrag(const engine::PointerEventData& e) {
    if (TouchLayoutEditor* target = editor.Get()) target->PointerDrag(e);
}

void TouchLayoutSurface::OnPointerUp(const engine::PointerEventData& e) {
    if (TouchLayoutEditor* target = editor.Get()) target->PointerUp(e);
}
