#pragma once

#include <string>

// The display choices of the settings panel, kept in the preferences: fullscreen on or off
// ("FULLSCREEN", 1 = on) and the battle's on-screen touch controls (OnScreenControls' setting:
// auto, always or never).
class MenuSettings {
public:
    static constexpr const char* kFullscreenKey = "FULLSCREEN";

    static bool fullscreen();
    // Stores the choice and switches the window.
    static void SetFullscreen(bool on);
    // The stored touch-controls setting (0 auto, 1 always, 2 never).
    static int touchControls();
    // The next setting in the cycle auto -> always -> never -> auto; stored.
    static int CycleTouchControls();
    static std::string TouchControlsName(int setting);
    // Brings the window in line with the stored choice (when one is stored), once per run.
    static void ApplyDisplay();
};
