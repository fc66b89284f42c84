#pragma once

#include <string>

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace content {

// The scenes of start-up and the menus. The boot scene holds what lives for the whole run —
// the loading screens, the menu canvas with the view and dialog managers, the data, profile and
// match-rule managers, the service start-up — and the boot chain itself; the main scene holds
// the menus' camera (the views are on the persistent canvas); the empty scene holds nothing.
class BootScenes {
public:
    // Registers BootScene, EmptyScene and MainScene, and the views and dialogs the menu canvas
    // pools. Call before the boot scene loads; prefabs registered afterwards under the same
    // names (the real main menu, say) replace these.
    static void Install(engine::World& world);

    static void BuildBootScene(engine::Scene& scene);
    // For a world that has booted once and plays one run after another (the simulator's
    // workers): the player profile and the match rules are made anew on persistent objects of
    // their own, in boot's order, and their boot steps run at once, as a fresh boot leaves them;
    // the data tables are the ones boot read (whatever stood in for one since is put back). The
    // loading screen, the menu canvas and the sound stay as they are. False, with the reason,
    // when a table is no longer there.
    static bool RenewRun(engine::World& world, std::string& error);
    static void BuildMainScene(engine::Scene& scene);
};

}  // namespace content
