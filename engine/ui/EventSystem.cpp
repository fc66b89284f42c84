/*
 * Turns pointer positions into events on UI handlers. A raycast walks the root canvases in drawing
 * order and keeps the last hit, then HandlerFor climbs from the hit object to the nearest enabled
 * handler. Each pointer id has its own record of position, press, hover and drag, created on first
 * use and kept until Reset. The handler found at press time stays the target of drags and of the
 * release, wherever the pointer goes in between.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr int kTapPointer = 0;  // ClickAt taps as the first finger

// Walks a canvas in drawing order; the last hit is the topmost.
void RaycastNode(GameObject& o, glm::vec2 point, bool blocks, UiRaycastResult& best) {
    if (!o.activeInHierarchy()) return;
    if (const auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled()) {
        // A group that ignores its parents starts again from true, so its subtree can take the
        // pointer inside a group that lets it through.
        blocks = (g->ignoreParentGroups() ? true : blocks) && g->blocksRaycasts();
    }
    // Skips only this object's own graphics. The children are still walked, because a group
    // further down may ignore its parents and block again.
    if (blocks) {
        for (const auto& c : o.components()) {
            auto* graphic = dynamic_cast<Graphic*>(c.get());
            if (!graphic || !graphic->enabled() || !graphic->raycastTarget()) continue;
            const RectTransform* rt = graphic->rectTransform();
            if (rt && rt->ContainsWorldPoint(point)) {
                best.object = &o;
                best.graphic = graphic;
            }
        }
    }
    for (size_t i = 0; i < o.children().size(); ++i) RaycastNode(*o.children()[i], point, blocks, best);
}

}  // namespace

UiRaycastResult EventSystem::Raycast(glm::vec2 screen) {
    const glm::vec2 point = Canvas::ScreenToCanvas(screen);
    UiRaycastResult best;
    for (Canvas* canvas : Canvas::RootCanvasesInOrder()) RaycastNode(canvas->gameObject(), point, true, best);
    return best;
}

PointerHandler* EventSystem::HandlerFor(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && h->enabled()) return h;
        }
    }
    return nullptr;
}

// The reference points into a vector, so it holds only until a new id is added or Reset clears the
// list.
EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (Pointer& p : pointers_) {
        if (p.id == id) return p;
    }
    pointers_.push_back({});
    pointers_.back().id = id;
    pointers_.back().data.pointerId = id;
    return pointers_.back();
}

void EventSystem::SetHover(Pointer& p, PointerHandler* handler) {
    PointerHandler* old = p.hovered.Get();
    if (old == handler) return;
    // Stored before either callback runs, so the record already names the new handler when the old
    // one gets its exit.
    p.hovered = handler;
    if (old) old->OnPointerExit(p.data);
    if (handler && handler->isActiveAndEnabled()) handler->OnPointerEnter(p.data);
}

void EventSystem::PointerDown(int pointerId, glm::vec2 screen) {
    Pointer& p = PointerFor(pointerId);
    const UiRaycastResult hit = Raycast(screen);
    p.overUi = hit.hit();
    p.data.delta = screen - p.data.position;
    p.data.position = screen;
    p.data.pressPosition = screen;
    p.data.dragging = false;
    p.down = true;
    lastPressActivity_ = Time::unscaledTimeAsDouble();
    PointerHandler* handler = hit.hit() ? HandlerFor(hit.object) : nullptr;
    SetHover(p, handler);
    // Remembered even when it is null: a press that began on no handler sends no drag or click
    // later, whatever the pointer moves onto.
    p.pressed = handler;
    if (handler && handler->isActiveAndEnabled()) handler->OnPointerDown(p.data);
}

void EventSystem::PointerMove(int pointerId, glm::vec2 screen) {
    Pointer& p = PointerFor(pointerId);
    p.data.delta = screen - p.data.position;
    p.data.position = screen;
    const UiRaycastResult hit = Raycast(screen);
    p.overUi = hit.hit();
    SetHover(p, hit.hit() ? HandlerFor(hit.object) : nullptr);
    PointerHandler* pressed = p.pressed.Get();
    if (p.down) lastPressActivity_ = Time::unscaledTimeAsDouble();
    if (!p.down || !pressed || !pressed->isActiveAndEnabled()) return;
    // Measured from the press point, not from the last move, so slow movement adds up. A press at
    // (100, 100) moved to (106, 108) has gone exactly 10 pixels and starts the drag.
    if (!p.data.dragging && glm::length(screen - p.data.pressPosition) >= kDragThreshold) {
        p.data.dragging = true;
        pressed->OnBeginDrag(p.data);
    }
    // Asks the reference again instead of using the raw pointer, since OnBeginDrag runs handler
    // code that may end the press.
    if (p.data.dragging && p.pressed) p.pressed->OnDrag(p.data);
}

void EventSystem::PointerUp(int pointerId, glm::vec2 screen) {
    Pointer& p = PointerFor(pointerId);
    p.data.delta = screen - p.data.position;
    p.data.position = screen;
    // Looked up before any handler runs, so a click is judged by what lay under the pointer at
    // release and not by what OnPointerUp changes.
    const UiRaycastResult hit = Raycast(screen);
    PointerHandler* under = hit.hit() ? HandlerFor(hit.object) : nullptr;
    Ref<PointerHandler> pressed = p.pressed;
    const bool wasDragging = p.data.dragging;
    if (p.down) lastPressActivity_ = Time::unscaledTimeAsDouble();
    // The press is taken out of the record before the callbacks, so AnyPointerDown no longer
    // counts this pointer while they run.
    p.down = false;
    p.pressed.Reset();
    if (PointerHandler* h = pressed.Get(); h && h->isActiveAndEnabled()) {
        h->OnPointerUp(p.data);
        if (pressed.Get() == under) h->OnPointerClick(p.data);
        if (wasDragging && pressed) pressed->OnEndDrag(p.data);
    }
    // Cleared after the callbacks, so a click handler can still see in the event data that this
    // release ended a drag.
    p.data.dragging = false;
    // A finger leaves the screen; the mouse stays where it is.
    if (pointerId != PointerEventData::kMouse) {
        SetHover(p, nullptr);
        p.overUi = false;
    } else {
        p.overUi = hit.hit();
        SetHover(p, under);
    }
}

UiClickResult EventSystem::ClickAt(glm::vec2 screen) {
    UiClickResult result;
    // Worked out before the tap is sent, because the click may close or move the very things it
    // hit.
    result.raycast = Raycast(screen);
    result.receiver = result.raycast.hit() ? HandlerFor(result.raycast.object) : nullptr;
    PointerDown(kTapPointer, screen);
    PointerUp(kTapPointer, screen);
    return result;
}

// Answers from the pointer's last event without a new raycast. An id that has no record is not
// over the UI.
bool EventSystem::IsPointerOverUi(int pointerId) {
    for (const Pointer& p : pointers_) {
        if (p.id == pointerId) return p.overUi;
    }
    return false;
}

bool EventSystem::AnyPointerDown() {
    for (const Pointer& p : pointers_) {
        if (p.down) return true;
    }
    return false;
}

// Handlers get no exit, release or end-drag event for the pointers dropped here.
void EventSystem::Reset() {
    pointers_.clear();
    lastPressActivity_ = -1.0e9;
}

}  // namespace engine
