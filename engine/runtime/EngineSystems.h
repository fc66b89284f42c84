#pragma once

namespace engine {

class World;

/// Hooks the engine's own per-frame services into a world: the virtual-input latch, the
/// main-thread queue, tweens and the preferences auto-save. Every world the game or a test
/// runs gets these once.
void InstallEngineSystems(World& world);

}  // namespace engine
