/*
 * Keeps a list of built instances for each template and moves every instance through the states
 * InPool, Spawned and Despawning. A spawn drops dead entries, takes the first waiting instance or
 * builds one, poses it while it is inactive, wakes it and then calls the hooks; a return calls the
 * hooks first and deactivates after. Hooks may call back into the pool, so states change before
 * hooks run and list positions are looked up again afterwards. A delayed return is just a time
 * stored on the instance, which Update acts on; nextDespawnAt_ tells it when a walk is worth
 * making.
 */
#include "engine/pool/SpawnPool.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"

namespace engine {
namespace {

// The same slack the sequences give their waits: 30 steps of 1/30 s make one second.
constexpr double kTimeEpsilon = 1e-5;  // seconds

}  // namespace

SpawnPool::SpawnPool(std::string poolName) : poolName_(std::move(poolName)) {}

void SpawnPool::Awake() { PoolManager::Register(*this); }

bool SpawnPool::AddPrefab(const Prefab& prefab, int preload, int limit) {
    if (!prefab.valid() || prefab.name().empty()) {
        Log::Errorf("pool \"{}\": a prefab without a name or a builder cannot be registered", poolName_);
        return false;
    }
    // The name alone decides: a second prefab of the same name is not compared with the first,
    // which keeps serving that name whatever the new one builds.
    if (FindTemplate(prefab.name())) return false;
    if (limit < 0) {
        Log::Warningf("pool \"{}\": limit {} of \"{}\" is negative; the template grows without limit", poolName_,
                      limit, prefab.name());
        limit = kNoLimit;
    }
    if (preload < 0) preload = 0;
    if (limit != kNoLimit && preload > limit) {
        Log::Warningf("pool \"{}\": preload {} of \"{}\" is over its limit {}; {} are built", poolName_, preload,
                      prefab.name(), limit, limit);
        preload = limit;
    }
    auto t = std::make_unique<Template>();
    t->prefab = prefab;
    t->limit = limit;
    t->instances.reserve(static_cast<size_t>(std::max(preload, limit)));
    Template& added = *t;
    templates_.push_back(std::move(t));
    // A failed build ends the preload but not the registration: the template keeps the instances
    // built so far, and later spawns try to build again.
    for (int i = 0; i < preload; ++i) {
        if (!Build(added)) break;
    }
    return true;
}

bool SpawnPool::HasPrefab(std::string_view prefabName) const { return FindTemplate(prefabName) != nullptr; }

SpawnPool::Template* SpawnPool::FindTemplate(std::string_view name) const {
    for (const auto& t : templates_) {
        if (t->prefab.name() == name) return t.get();
    }
    return nullptr;
}

GameObject* SpawnPool::Spawn(std::string_view prefabName, const SpawnParams& params) {
    Template* t = FindTemplate(prefabName);
    if (!t) {
        Log::Errorf("pool \"{}\" has no prefab \"{}\"; nothing spawned", poolName_, prefabName);
        return nullptr;
    }
    return SpawnFrom(*t, params);
}

GameObject* SpawnPool::Spawn(const Prefab& prefab, const SpawnParams& params) {
    Template* t = FindTemplate(prefab.name());
    if (!t) {
        if (!AddPrefab(prefab)) return nullptr;
        t = FindTemplate(prefab.name());
    }
    return SpawnFrom(*t, params);
}

GameObject* SpawnPool::SpawnFrom(Template& t, const SpawnParams& params) {
    // Has to come before the search, so that the limit below counts living instances and a waiting
    // entry found here still has an object to wake.
    Prune(t);
    size_t index = 0;
    while (index < t.instances.size() && t.instances[index].state != State::InPool) ++index;
    // Instances in Despawning are passed over like spawned ones. When none waits, index equals the
    // list size, which is where Build appends: with three instances all out, index is 3 and the
    // new one becomes entry 3.
    if (index == t.instances.size()) {
        if (t.limit != kNoLimit && static_cast<int>(t.instances.size()) >= t.limit) {
            Log::Errorf("pool \"{}\": \"{}\" is at its limit of {} instances; nothing spawned", poolName_,
                        t.prefab.name(), t.limit);
            return nullptr;
        }
        if (!Build(t)) return nullptr;
    }
    // Taken only after Build, whose push_back may move the entries.
    Instance& inst = t.instances[index];
    GameObject* object = inst.object.Get();
    inst.state = State::Spawned;  // a waiting instance never has a delayed return pending

    // Placed while still inactive, so OnEnable already sees the new pose.
    Transform& tr = object->transform();
    // The last user may have moved or scaled the instance, so the template's pose is written back
    // on every spawn. World position and rotation come last because they replace the local values
    // under the new parent.
    tr.SetParent(params.parent ? params.parent : &transform(), false);
    tr.SetLocalPosition(t.localPosition);
    tr.SetLocalRotation(t.localRotation);
    tr.SetLocalScale(t.localScale);
    if (params.position) tr.SetPosition(*params.position);
    if (params.rotation) tr.SetRotation(*params.rotation);

    Ref<GameObject> guard(object);
    // The state is already Spawned, so a component that spawns while waking cannot be given this
    // same instance. CallHooks needs an active object and therefore follows. The result is nullptr
    // when a hook destroyed the instance.
    object->SetActive(true);
    if (guard) CallHooks(*object, true);
    return guard.Get();
}

GameObject* SpawnPool::Build(Template& t) {
    std::unique_ptr<GameObject> tree = t.prefab.Build();
    if (!tree) {
        Log::Errorf("pool \"{}\": prefab \"{}\" built nothing", poolName_, t.prefab.name());
        return nullptr;
    }
    // Read once, from the first tree built and before it gets a parent, then reused for later
    // spawns.
    if (!t.poseKnown) {
        const Transform& tr = tree->transform();
        t.localPosition = tr.localPosition();
        t.localRotation = tr.localRotation();
        t.localScale = tr.localScale();
        t.poseKnown = true;
    }
    // Deactivated before it joins the scene: a waiting instance has not woken yet.
    tree->SetActive(false);
    GameObject* object = gameObject().AddChild(std::move(tree));
    t.instances.push_back({Ref<GameObject>(object), State::InPool, -1.0});
    return object;
}

bool SpawnPool::Despawn(GameObject* instance) {
    if (!instance) {
        Log::Errorf("pool \"{}\": asked to take back nothing", poolName_);
        return false;
    }
    Location at = Locate(instance);
    if (!at.owner) {
        Log::Errorf("pool \"{}\": \"{}\" did not come from this pool; it is left as it is", poolName_,
                    instance->name());
        return false;
    }
    if (at.owner->instances[at.index].state != State::Spawned) {
        Log::Warningf("pool \"{}\": \"{}\" is already back in the pool", poolName_, instance->name());
        return false;
    }
    // While the hooks run, a hook that spawns cannot be given this instance, and one that despawns
    // it again gets the warning above instead of starting a second return.
    at.owner->instances[at.index].state = State::Despawning;
    at.owner->instances[at.index].despawnAt = -1.0;

    Ref<GameObject> guard(instance);
    // Comes before SetActive(false) because CallHooks skips inactive objects. An instance
    // destroyed by a hook still counts as taken back; its empty entry goes at the next Prune.
    CallHooks(*instance, false);
    if (!guard) return true;
    instance->SetActive(false);
    if (!guard) return true;
    instance->transform().SetParent(&transform(), false);
    // A hook may have spawned more of this template; the list may have moved.
    at = Locate(instance);
    // With a dead entry at 0 and this one at 1, a spawn from a hook prunes the first and this one
    // moves to 0; the old index would then mark another instance. Only from here on can this one
    // be handed out again.
    if (at.owner) at.owner->instances[at.index].state = State::InPool;
    return true;
}

bool SpawnPool::Despawn(GameObject* instance, float delaySeconds) {
    // Zero, negative, NaN and infinite delays all mean now. The negated comparison is what catches
    // NaN.
    if (!(delaySeconds > 0.f) || !std::isfinite(delaySeconds)) return Despawn(instance);
    if (!instance) {
        Log::Errorf("pool \"{}\": asked to take back nothing", poolName_);
        return false;
    }
    const Location at = Locate(instance);
    if (!at.owner) {
        Log::Errorf("pool \"{}\": \"{}\" did not come from this pool; it is left as it is", poolName_,
                    instance->name());
        return false;
    }
    Instance& inst = at.owner->instances[at.index];
    if (inst.state != State::Spawned) {
        Log::Warningf("pool \"{}\": \"{}\" is already back in the pool", poolName_, instance->name());
        return false;
    }
    inst.despawnAt = Time::timeAsDouble() + delaySeconds;
    // Only lowered here. If the sole return, due at 5 s, is put off to 9 s, this stays at 5; the
    // walk at 5 s finds nothing due and sets it to 9.
    nextDespawnAt_ = std::min(nextDespawnAt_, inst.despawnAt);
    return true;
}

void SpawnPool::DespawnAll() {
    for (size_t ti = 0; ti < templates_.size(); ++ti) {
        for (size_t i = 0; i < templates_[ti]->instances.size(); ++i) {
            const Instance& inst = templates_[ti]->instances[i];
            // Hooks may grow or prune the list, so inst is not read after this call.
            if (inst.state == State::Spawned && inst.object) Despawn(inst.object.Get());
        }
    }
}

void SpawnPool::Update() {
    const double now = Time::timeAsDouble();
    // A return due at 2.0 s already runs at 1.999995 s, since adding 0.00001 passes 2.0; a small
    // rounding error in the time does not cost an extra frame.
    if (now + kTimeEpsilon < nextDespawnAt_) return;
    // Found again below from the returns still waiting; a hook that delays another one lowers it.
    nextDespawnAt_ = std::numeric_limits<double>::infinity();
    // Index loops: a returning instance's hooks may spawn more.
    for (size_t ti = 0; ti < templates_.size(); ++ti) {
        for (size_t i = 0; i < templates_[ti]->instances.size(); ++i) {
            const Instance& inst = templates_[ti]->instances[i];
            if (inst.state != State::Spawned || inst.despawnAt < 0.0) continue;
            if (now + kTimeEpsilon < inst.despawnAt) {
                nextDespawnAt_ = std::min(nextDespawnAt_, inst.despawnAt);
                continue;
            }
            if (GameObject* object = inst.object.Get()) Despawn(object);
        }
    }
}

// Already false while OnDespawned runs, as the state is Despawning by then; Owns is still true at
// that point.
bool SpawnPool::IsSpawned(const GameObject* instance) const {
    const Location at = Locate(instance);
    return at.owner && at.owner->instances[at.index].state == State::Spawned;
}

bool SpawnPool::Owns(const GameObject* instance) const { return Locate(instance).owner != nullptr; }

PoolCounts SpawnPool::Counts(std::string_view prefabName) const {
    PoolCounts counts;
    const Template* t = FindTemplate(prefabName);
    if (!t) return counts;
    counts.limit = t->limit;
    for (const Instance& inst : t->instances) {
        if (!inst.object) continue;
        if (inst.state == State::InPool) {
            ++counts.despawned;
        } else {
            // An instance in the middle of its return counts as spawned, so the two counts add up
            // to the living instances.
            ++counts.spawned;
        }
    }
    return counts;
}

SpawnPool::Location SpawnPool::Locate(const GameObject* instance) const {
    // The entry of a destroyed object gives nullptr too, so without this test a null argument
    // would match it.
    if (!instance) return {};
    for (const auto& t : templates_) {
        for (size_t i = 0; i < t->instances.size(); ++i) {
            if (t->instances[i].object.Get() == instance) return {t.get(), i};
        }
    }
    return {};
}

// Shifts later entries down, so an index or reference into the list must not be kept across a call
// that can spawn.
void SpawnPool::Prune(Template& t) {
    // Instances destroyed by their users are forgotten; the limit counts the living.
    std::erase_if(t.instances, [](const Instance& inst) { return !inst.object; });
}

// Calls the object's own components first, then walks each child's subtree. An inactive child is
// skipped with all below it, and an instance spawned under an inactive parent gets no OnSpawned.
void SpawnPool::CallHooks(GameObject& object, bool spawned) {
    if (!object.activeInHierarchy()) return;
    Ref<GameObject> guard(&object);
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < object.components().size() && guard; ++i) {
        Component* c = object.components()[i].get();
        if (spawned) {
            c->OnSpawned();
        } else {
            c->OnDespawned();
        }
    }
    for (size_t i = 0; i < object.children().size() && guard; ++i) CallHooks(*object.children()[i], spawned);
}

}  // namespace engine
