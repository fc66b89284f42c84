#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace content {

// What a replay shows over the game in a window: a "REPLAY" caption, and an invisible panel over
// the whole screen that takes every tap and click, so the live pointer cannot press the HUD's
// buttons (pause, the on-screen stick) while the recording plays.
class ReplayOverlay {
public:
    static constexpr int kSortingOrder = 1100;  // above every other canvas, adverts included

    // A detached overlay; adopt it and keep it across scene loads.
    static std::unique_ptr<engine::GameObject> Build();
};

}  // namespace content
