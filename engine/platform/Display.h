#pragma once

#include <functional>

namespace engine {

/// The window's display mode as the game sees it. The windowed back-end installs a switcher;
/// without one (headless, tests) the wanted mode is only recorded, so settings screens behave the
/// same everywhere.
class Display {
public:
    /// Switches the window to the mode; returns whether the window is fullscreen afterwards.
    using Switcher = std::function<bool(bool fullscreen)>;

    /// True when the window is fullscreen (or, without a window, was last asked to be).
    static bool fullscreen();
    /// Asks for fullscreen or windowed; a failure leaves the old mode (the back-end logs why).
    static void SetFullscreen(bool on);
    /// The back-end's switcher, and the mode the window is in now; nullptr removes it.
    static void Install(Switcher switcher, bool fullscreenNow);
    /// The back-end reports a mode change it made itself (the F11 key).
    static void NoteFullscreen(bool on);

private:
    static inline Switcher switcher_;
    static inline bool fullscreen_ = false;
};

}  // namespace engine
