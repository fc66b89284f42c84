/*
 * Reads and writes the display choices in the preferences and passes fullscreen on to the window.
 */
#include "game/menus/MenuSettings.h"

#include "engine/platform/Display.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/match/OnScreenControls.h"

bool MenuSettings::fullscreen() { return engine::Display::fullscreen(); }

void MenuSettings::SetFullscreen(bool on) {
    engine::Display::SetFullscreen(on);
    // Stores the state the window really took, not the one asked for, in case the switch did not
    // happen.
    engine::PlayerPrefs::SetInt(kFullscreenKey, engine::Display::fullscreen() ? 1 : 0);
}

int MenuSettings::touchControls() {
    const int v = engine::PlayerPrefs::GetInt(OnScreenControls::kSettingKey, OnScreenControls::Auto);
    // A stored value outside the range, such as 7, counts as auto.
    return (v >= OnScreenControls::Auto && v <= OnScreenControls::AlwaysOff) ? v : OnScreenControls::Auto;
}

int MenuSettings::CycleTouchControls() {
    // From never, (2 + 1) % 3 gives 0, back to auto.
    const int next = (touchControls() + 1) % 3;
    engine::PlayerPrefs::SetInt(OnScreenControls::kSettingKey, next);
    return next;
}

std::string MenuSettings::TouchControlsName(int setting) {
    switch (setting) {
        case OnScreenControls::AlwaysOn: return "ALWAYS";
        case OnScreenControls::AlwaysOff: return "NEVER";
        default: return "AUTO";
    }
}

void MenuSettings::ApplyDisplay() {
    // Once per run, when the main menu first opens: later the window keeps what F11 or the panel
    // made of it.
    static bool applied = false;
    if (applied) return;
    // Set before the key is looked up, so a run without a stored choice does not try again either.
    applied = true;
    if (!engine::PlayerPrefs::HasKey(kFullscreenKey)) return;
    const bool wanted = engine::PlayerPrefs::GetInt(kFullscreenKey, 0) == 1;
    if (wanted != engine::Display::fullscreen()) engine::Display::SetFullscreen(wanted);
}
