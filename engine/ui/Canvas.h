#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

/// The root of a screen-space UI. Its rectangle is the 1280x720 reference resolution, which the
/// back-end letterboxes to the window, so layouts are authored once in reference units (y up,
/// origin at the bottom-left). Canvases draw over the world in order of sortingOrder; a canvas
/// inside another canvas is part of it. The object needs a RectTransform (added when missing).
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1280.f;   // canvas units
    static constexpr float kReferenceHeight = 720.f;   // canvas units

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// True when no ancestor carries a canvas.
    bool isRootCanvas() const;
    /// The canvas's rectangle transform.
    RectTransform& rectTransform() const;

    /// View pixels per canvas unit for the current screen.
    static float ScaleFactor();
    /// A screen point (pixels, origin bottom-left) in canvas units, and back.
    static glm::vec2 ScreenToCanvas(glm::vec2 screen);
    static glm::vec2 CanvasToScreen(glm::vec2 canvas);

    /// Enabled root canvases in drawing order (sortingOrder, then the order they were enabled).
    /// The list is rebuilt by each call; do not enable or disable canvases while walking it.
    static const std::vector<Canvas*>& RootCanvasesInOrder();
    /// Places a root canvas's rectangle on the reference resolution.
    void FitToReference();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
