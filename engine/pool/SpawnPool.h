#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {

class GameObject;
class Transform;

/// Where a spawned instance goes. Unset fields keep the template's own pose, as its prefab
/// builds it, relative to the parent.
struct SpawnParams {
    std::optional<glm::vec3> position;  // world position
    std::optional<glm::quat> rotation;  // world rotation
    Transform* parent = nullptr;        // nullptr: under the pool's own object
};

/// How many instances of one template a pool holds.
struct PoolCounts {
    int spawned = 0;    // handed out
    int despawned = 0;  // waiting in the pool, inactive
    int limit = 0;      // most instances that may exist; 0: no limit
};

/// A named object pool: a component whose object holds the inactive instances of its templates.
/// Spawning activates a waiting instance (building one only when none waits) and calls
/// OnSpawned on every component of its active objects; despawning calls OnDespawned on them,
/// deactivates the instance and puts it back under the pool's object. Instances are never
/// culled. The pool registers with PoolManager under its name when its object wakes, and lives
/// as long as that object: a pool on a scene object goes with its scene, one on a persistent
/// object survives scene loads. Handed-out instances stay under the pool's object unless spawned
/// under another parent; those outlive the pool if their parent does.
class SpawnPool : public Component {
public:
    static constexpr int kNoLimit = 0;

    /// A pool that will be found as PoolManager::Get(poolName).
    explicit SpawnPool(std::string poolName);

    const std::string& poolName() const { return poolName_; }

    /// Registers a template and builds `preload` instances at once (inactive). Past `limit`
    /// instances spawning fails; kNoLimit lets it grow. A template whose name is already
    /// registered is left as it is (false, no message), so registering twice is harmless.
    bool AddPrefab(const Prefab& prefab, int preload = 0, int limit = kNoLimit);
    /// Whether a template of this name is registered.
    bool HasPrefab(std::string_view prefabName) const;

    /// Hands out an instance of the named template; nullptr (and one error) when the pool has no
    /// such template or the template is at its limit.
    GameObject* Spawn(std::string_view prefabName, const SpawnParams& params = {});
    /// The same by prefab; a prefab the pool does not know yet is registered first, with no
    /// preload and no limit.
    GameObject* Spawn(const Prefab& prefab, const SpawnParams& params = {});

    /// Takes an instance back now; a pending delayed return is cancelled. False (and one error)
    /// for an object this pool did not hand out, which is left untouched; false (and a warning)
    /// for one already back in the pool.
    bool Despawn(GameObject* instance);
    /// Takes an instance back after this many seconds of scaled time, replacing any earlier
    /// delayed return of it; returning it sooner cancels this one. Same failures as Despawn.
    bool Despawn(GameObject* instance, float delaySeconds);
    /// Takes back every instance that is out.
    void DespawnAll();

    /// True while the instance is handed out by this pool.
    bool IsSpawned(const GameObject* instance) const;
    /// True when the instance belongs to this pool, handed out or waiting.
    bool Owns(const GameObject* instance) const;
    /// The instance counts of one template (all zero for an unknown name).
    PoolCounts Counts(std::string_view prefabName) const;

    /// Lists the pool with PoolManager under its name.
    void Awake() override;
    /// Carries out the delayed returns that are due.
    void Update() override;

private:
    enum class State : std::uint8_t { InPool, Spawned, Despawning };

    struct Instance {
        Ref<GameObject> object;
        State state = State::InPool;
        double despawnAt = -1.0;  // scaled time of a delayed return; < 0: none
    };

    struct Template {
        Prefab prefab;
        int limit = kNoLimit;
        bool poseKnown = false;
        glm::vec3 localPosition{0.f};
        glm::quat localRotation{1.f, 0.f, 0.f, 0.f};
        glm::vec3 localScale{1.f};
        std::vector<Instance> instances;
    };

    struct Location {
        Template* owner = nullptr;
        size_t index = 0;
    };

    Template* FindTemplate(std::string_view name) const;
    Location Locate(const GameObject* instance) const;
    GameObject* SpawnFrom(Template& t, const SpawnParams& params);
    GameObject* Build(Template& t);
    static void Prune(Template& t);
    static void CallHooks(GameObject& object, bool spawned);

    std::string poolName_;
    // The earliest delayed return waiting, so a frame with none due costs no walk over the
    // instances; infinity when none waits.
    double nextDespawnAt_ = std::numeric_limits<double>::infinity();
    // Templates stay put while a hook registers another one during a spawn.
    std::vector<std::unique_ptr<Template>> templates_;
};

}  // namespace engine
