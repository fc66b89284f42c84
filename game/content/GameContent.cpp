#include "game/content/GameContent.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInputSource.h"

namespace content {

void InstallGame(engine::World& world) {
    (void)world;
}

void RegisterScriptCommands(engine::ScriptedInputSource& script) {
    (void)script;
}

}  // namespace content
