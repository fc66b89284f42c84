#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace content {

// A city in ruins under a smoky dusk: a broken skyline, gutted towers with a few lit windows,
// fires in the streets and a cracked road for a floor.
class DestroyedCityArena {
public:
    static constexpr const char* kPrefab = "DestroyedCity";
    static std::unique_ptr<engine::GameObject> Build();
};

}  // namespace content
