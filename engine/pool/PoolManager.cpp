/*
 * Keeps a list of named pool handles and answers lookups by name or by instance from it. Create
 * hangs a SpawnPool on a new child of a root object, which is made on demand for each lifetime; a
 * pool enters the list only through Register. Despawn and IsSpawned first find the owning pool,
 * then pass the call on to it.
 */
#include "engine/pool/PoolManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/pool/SpawnPool.h"

namespace engine {
namespace {

constexpr const char* kSceneRootName = "[Pools]";
constexpr const char* kPersistentRootName = "[Pools (persistent)]";

}  // namespace

SpawnPool* PoolManager::Get(std::string_view name) {
    // Newest first: a pool that woke later answers for a shared name.
    for (auto it = pools_.rbegin(); it != pools_.rend(); ++it) {
        if (it->name != name) continue;
        // An entry whose pool is gone does not end the search, so an older living pool answers for
        // the name again.
        if (SpawnPool* pool = it->pool.Get()) return pool;
    }
    return nullptr;
}

SpawnPool* PoolManager::Create(std::string name, PoolLifetime lifetime) {
    GameObject* root = Root(lifetime);
    if (!root) {
        Log::Errorf("pool \"{}\" cannot be made while no world runs", name);
        return nullptr;
    }
    GameObject* holder = root->AddChild(name);
    // The name is moved only in this last use, because the error line and the holder need it
    // first.
    return holder->AddComponent<SpawnPool>(std::move(name));
}

GameObject* PoolManager::Root(PoolLifetime lifetime) {
    World* world = World::Current();
    if (!world) return nullptr;
    if (lifetime == PoolLifetime::Persistent) {
        if (!persistentRoot_) {
            GameObject* root = world->persistentScene().CreateObject(kPersistentRootName);
            persistentRoot_ = root;
        }
        return persistentRoot_.Get();
    }
    // The scene root goes with its scene; the next scene gets a new one.
    if (!sceneRoot_ || sceneRoot_->scene() != &world->scenes().GetActiveScene()) {
        // Only one scene root is remembered. When another scene becomes active, the old root stays
        // in its own scene and is merely forgotten here.
        sceneRoot_ = world->scenes().GetActiveScene().CreateObject(kSceneRootName);
    }
    return sceneRoot_.Get();
}

SpawnPool* PoolManager::PoolOf(const GameObject* instance) {
    if (!instance) return nullptr;
    for (const Entry& e : pools_) {
        SpawnPool* pool = e.pool.Get();
        if (pool && pool->Owns(instance)) return pool;
    }
    return nullptr;
}

bool PoolManager::Despawn(GameObject* instance) {
    if (SpawnPool* pool = PoolOf(instance)) return pool->Despawn(instance);
    // A null instance also ends up here, as PoolOf finds no pool for it, and is logged as
    // "nothing".
    Log::Errorf("\"{}\" did not come from any pool; it is left as it is", instance ? instance->name() : "nothing");
    return false;
}

bool PoolManager::Despawn(GameObject* instance, float delaySeconds) {
    if (SpawnPool* pool = PoolOf(instance)) return pool->Despawn(instance, delaySeconds);
    Log::Errorf("\"{}\" did not come from any pool; it is left as it is", instance ? instance->name() : "nothing");
    return false;
}

bool PoolManager::IsSpawned(const GameObject* instance) {
    const SpawnPool* pool = PoolOf(instance);
    return pool && pool->IsSpawned(instance);
}

void PoolManager::Register(SpawnPool& pool) {
    // Lookups merely skip dead entries; they are removed here, so the list is trimmed whenever a
    // pool registers.
    std::erase_if(pools_, [](const Entry& e) { return !e.pool; });
    for (const Entry& e : pools_) {
        if (e.pool.Get() == &pool) return;
    }
    // The check has to run before the pool is added, or it would find itself and warn every time.
    if (Get(pool.poolName())) {
        Log::Warningf("a second pool named \"{}\" woke; it answers for the name while it lives", pool.poolName());
    }
    pools_.push_back({pool.poolName(), Ref<SpawnPool>(&pool)});
}

}  // namespace engine
