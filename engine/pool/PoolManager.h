#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class SpawnPool;

/// How long a pool made by PoolManager::Create lives.
enum class PoolLifetime : std::uint8_t {
    Scene,       // under the active scene's "[Pools]" object: gone with the next scene load
    Persistent,  // under a "[Pools (persistent)]" object kept across scene loads
};

/// Finds pools by name. A pool is listed from the moment its object wakes until it is
/// destroyed; when two pools of one name are awake the newer one answers (with a warning).
class PoolManager {
public:
    /// The awake pool of this name, or nullptr.
    static SpawnPool* Get(std::string_view name);
    /// Makes a pool on a new holder object under the scene's or the persistent pool root.
    /// nullptr (and one error) when no world runs.
    static SpawnPool* Create(std::string name, PoolLifetime lifetime = PoolLifetime::Scene);
    /// The pool the instance belongs to, or nullptr.
    static SpawnPool* PoolOf(const GameObject* instance);
    /// Returns an instance to whichever pool it came from; false (and one error) when it came
    /// from none.
    static bool Despawn(GameObject* instance);
    /// The same after a delay in seconds of scaled time.
    static bool Despawn(GameObject* instance, float delaySeconds);
    /// True while some pool has this instance handed out.
    static bool IsSpawned(const GameObject* instance);

    /// Lists a pool under its name; called by SpawnPool as its object wakes. The list holds
    /// handles, so a destroyed pool drops out by itself.
    static void Register(SpawnPool& pool);

private:
    struct Entry {
        std::string name;
        Ref<SpawnPool> pool;
    };

    static GameObject* Root(PoolLifetime lifetime);

    static inline std::vector<Entry> pools_;
    static inline Ref<GameObject> sceneRoot_;
    static inline Ref<GameObject> persistentRoot_;
};

}  // namespace engine
