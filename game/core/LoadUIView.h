#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
}

// The short curtain raised between two views: inactive except between StartoadView and the end
// of EndLoadView.
class LoadUIView : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.3f;  // game time

    engine::Ref<engine::CanvasGroup> canv;

    // Shows the curtain, fades it in, then runs callback (if any).
    void StartoadView(std::function<void()> callback);
    // Fades the curtain out, runs callback (if any), then deactivates it.
    void EndLoadView(std::function<void()> callback = nullptr);
};
