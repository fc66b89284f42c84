#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace content {

// A rocky platform adrift among the stars: a nebula, a ringed planet, tumbling asteroids and
// a metal deck with a glowing edge.
class OuterSpaceArena {
public:
    static constexpr const char* kPrefab = "OuterSpace";
    static std::unique_ptr<engine::GameObject> Build();
};

}  // namespace content
