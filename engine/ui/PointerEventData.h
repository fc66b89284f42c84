#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// One pointer event as a UI element receives it. Positions are screen points (pixels, origin
/// at the view's bottom-left); Canvas::ScreenToCanvas turns them into canvas units.
struct PointerEventData {
    static constexpr int kMouse = -1;  // the mouse's pointer id; touches count from 0

    int pointerId = kMouse;
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};
    glm::vec2 pressPosition{0.f};
    bool dragging = false;
};

}  // namespace engine
