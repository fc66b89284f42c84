#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace content {

// What a window shows when the game cannot start: the reason over the whole screen and a QUIT
// button with the focus frame on it, instead of an empty scene. Enter, A, Escape, back, B or the
// button ends the game (the runner then exits with a non-zero status); closing the window does too.
class StartFailureScreen : public engine::Component {
public:
    static constexpr const char* kName = "StartFailureScreen";
    static constexpr int kSortingOrder = 1000;  // over everything, the loading screen included
    static constexpr const char* kTitle = "AURA DUEL CANNOT START";

    // Shows the screen in the active scene as soon as a start failure is reported.
    static void Install();
    // The screen for this reason, ready to be added to a scene.
    static std::unique_ptr<engine::GameObject> Build(const std::string& reason);

    void Update() override;
};

}  // namespace content
