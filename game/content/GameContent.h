#pragma once

namespace engine {
class World;
class ScriptedInputSource;
}  // namespace engine

namespace content {

/// Registers the game's scenes, prefabs, art and sound with the engine and starts at the boot
/// scene.
void InstallGame(engine::World& world);

/// Teaches an input script the game's own commands (clicking UI buttons by path, ...).
void RegisterScriptCommands(engine::ScriptedInputSource& script);

}  // namespace content
