#pragma once

namespace engine {
class World;
}

namespace content {

// Everything the battle brings to the game: the arenas, the battle scene, its result, continue
// and pause views, and the help dialog. Call before the boot scene is built (InstallGame loads
// it on the next frame), so the menu canvas pools the views and the dialog.
class BattleContent {
public:
    static void Install(engine::World& world);
    // Puts the desktop's sponsor breaks in place of an advert network (windowed runs; headless
    // runs keep the test double, whose adverts are never ready unless a test says so).
    static void InstallDesktopAdverts();
};

}  // namespace content
