#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;
class Graphic;
class PointerHandler;

/// What lies under a screen point: the topmost graphic the pointer can hit.
struct UiRaycastResult {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    bool hit() const { return graphic != nullptr; }
};

/// What a click did: the handler that received it (nullptr when the point hit nothing that
/// takes clicks) and the graphic that was hit.
struct UiClickResult {
    UiRaycastResult raycast;
    PointerHandler* receiver = nullptr;
};

/// Sends mouse and touch to the UI. Each pointer goes to the topmost graphic under it that is a
/// raycast target and not under a canvas group that lets the pointer through; the event goes to
/// the nearest pointer handler at or above that graphic. Something drawn on top always takes
/// the pointer first, even when it does nothing with it. Clicks happen when a pointer goes down
/// and up on the same handler. Screen points are pixels with the origin at the view's
/// bottom-left; the back-end feeds real pointers, tests use ClickAt.
class EventSystem {
public:
    static constexpr float kDragThreshold = 10.f;  // screen pixels a press moves before it drags

    /// The topmost hittable graphic at a screen point.
    static UiRaycastResult Raycast(glm::vec2 screen);
    /// The nearest enabled pointer handler on this object or above it.
    static PointerHandler* HandlerFor(GameObject* object);

    static void PointerDown(int pointerId, glm::vec2 screen);
    static void PointerMove(int pointerId, glm::vec2 screen);
    static void PointerUp(int pointerId, glm::vec2 screen);
    /// A touch going down and up at one point, as a finger taps.
    static UiClickResult ClickAt(glm::vec2 screen);

    /// True while this pointer is over a hittable graphic.
    static bool IsPointerOverUi(int pointerId);
    /// True while any mouse button or finger is down.
    static bool AnyPointerDown();
    /// Unscaled time of the last press, release or drag of any pointer (hovering does not
    /// count); far in the past before the first one.
    static double lastPressActivityTime() { return lastPressActivity_; }
    /// Forgets every pointer (the window lost focus, a new world).
    static void Reset();

private:
    struct Pointer {
        int id = PointerEventData::kMouse;
        bool down = false;
        Ref<PointerHandler> pressed;
        Ref<PointerHandler> hovered;
        PointerEventData data;
        bool overUi = false;
    };
    static Pointer& PointerFor(int id);
    static void SetHover(Pointer& p, PointerHandler* handler);

    static inline std::vector<Pointer> pointers_;
    static inline double lastPressActivity_ = -1.0e9;
};

}  // namespace engine
