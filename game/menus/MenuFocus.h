#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// Gives the engine's focus navigator the game's screens: the focus lives in the top open dialog,
// else in a pop-up shown inside the current view or on a canvas of the scene (ModalPanel), else
// in the current view. The navigator is the one owner of Enter and the back key on these screens.
// The back key with no back button on the screen: in a fight it opens the pause screen (and the
// pause screen resumes), a dialog with a single button presses it, any other dialog is closed.
// The controller's start button pauses and resumes a fight.
class MenuFocus {
public:
    static constexpr const char* kPauseButton = "PAUSE";

    // The screen in front, or nullptr.
    static engine::GameObject* Scope();
    // What the back key does on a screen without a back button.
    static void BackFallback(engine::GameObject* scope);
    // Pauses a running fight or resumes a paused one; false when no fight is on screen.
    static bool TogglePause();
    // Installs the scope, the fallback and the start button's pause.
    static void Install(engine::World& world);
};
