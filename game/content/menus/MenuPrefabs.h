#pragma once

namespace content {

// The menu screens: the main menu, the mode selection, the two fighter selections with their
// roster tile, the fight preparation splash, the credits, the tutorial and the settings panel.
// Registered under "Views/<name>" and "Dialogs/<name>" for the menu canvas's pools.
class MenuPrefabs {
public:
    static constexpr const char* kTilePrefab = "Menus/CharacterItem";
    static void Register();
};

}  // namespace content
