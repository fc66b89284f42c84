#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace content {

// A desert canyon at sunset: a low red sun, flat-topped mesas, jagged canyon walls and a floor
// of cracked baked earth.
class ScorchedCanyonArena {
public:
    static constexpr const char* kPrefab = "ScorchedCanyon";
    static std::unique_ptr<engine::GameObject> Build();
};

}  // namespace content
