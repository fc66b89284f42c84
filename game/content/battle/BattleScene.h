#pragma once

namespace engine {
class Scene;
}

namespace content {

// The battle scene: the controller that builds the arena and the fighters, the camera rig and
// the HUD with its on-screen controls.
class BattleScene {
public:
    static constexpr const char* kName = "Battle";
    static void Build(engine::Scene& scene);
};

}  // namespace content
