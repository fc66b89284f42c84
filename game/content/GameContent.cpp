#include "game/content/GameContent.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInputSource.h"
#include "game/content/boot/BootScenes.h"
#include "game/core/SceneIndex.h"

namespace content {

void InstallGame(engine::World& world) {
    BootScenes::Install(world);
    world.scenes().LoadScene(SceneIndex::BootScene);
}

void RegisterScriptCommands(engine::ScriptedInputSource& script) {
    (void)script;
}

}  // namespace content
