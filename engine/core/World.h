#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SequenceScheduler.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class Scene;
class Prefab;

/// The points of a frame where engine systems (input, tweens, rendering, ...) plug in.
enum class FramePhase : std::uint8_t {
    PlatformEvents,  // window and device events
    Input,           // virtual input: went-down flags for this frame
    Tweens,          // after the sequence pass
    Render,          // after LateUpdate
    FrameEnd,        // after end-of-frame sequences and deferred destroys
};
inline constexpr std::size_t kFramePhases = static_cast<std::size_t>(FramePhase::FrameEnd) + 1;

/// Everything that runs: the scenes, the update list, sequences, deferred destroys and the
/// systems hooked into the frame. One world is current at a time (the game's or a test's).
///
/// A frame runs in this order: time step, platform events, input, scene activation, Start,
/// Update, sequences waiting a frame or a time, tweens, LateUpdate, render, end-of-frame
/// sequences, deferred destroys.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world; nullptr when none exists.
    static World* Current() { return current_; }

    SceneManager& scenes() { return scenes_; }
    SequenceScheduler& sequences() { return sequences_; }

    /// Runs one frame.
    void Step();
    /// Runs frames until quit is requested or the count is reached (count < 0: no limit).
    void Run(std::int64_t frames);

    /// Asks the loop to stop after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    using SystemFn = std::function<void()>;
    /// Hooks a function into a phase of every frame; returns an id for RemoveSystem.
    std::uint64_t AddSystem(FramePhase phase, SystemFn fn);
    void RemoveSystem(std::uint64_t id);

    /// Attaches a built tree to the active scene (or under parent); Awake/OnEnable run now.
    GameObject* Adopt(std::unique_ptr<GameObject> root, Transform* parent = nullptr);
    /// Builds the prefab and adopts it.
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    /// Destroys at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    /// Destroys at once; for the few places that cannot wait for the end of the frame.
    void DestroyImmediate(GameObject* object);
    /// Keeps a root object alive across scene loads.
    void DontDestroyOnLoad(GameObject* object);
    /// The objects kept across scene loads.
    Scene& persistentScene() { return *persistent_; }

    /// Visits every object of the loaded scenes, depth first; the visitor returns true to stop.
    void ForEachObject(const std::function<bool(GameObject&)>& visit) const;

    // Lifecycle plumbing used by GameObject and Component.
    void OnComponentAdded(Component* c);
    /// Forgets a component dropped without a destroy (a transform replaced by a subtype).
    void OnComponentRemoved(Component* c) { Unregister(c); }
    void RefreshActive(GameObject* object);
    void OnComponentEnabledChanged(Component* c);
    void AttachSubtree(GameObject* object, Scene* scene);
    /// Unloads a scene's objects (used by scene loading).
    void DestroySceneObjects(Scene& scene);

private:
    struct System {
        std::uint64_t id;
        FramePhase phase;
        SystemFn fn;
        bool removed = false;
    };

    void RunPhase(FramePhase phase);
    void DropRemovedSystems();
    void RunStarts();
    void RunUpdates(bool late);
    void FlushDestroys();
    void Activate(GameObject* object);
    void Deactivate(GameObject* object);
    void Register(Component* c);
    void Unregister(Component* c);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* c);
    void CallOnDestroy(GameObject* object);
    void CompactUpdateLists();

    // Components visited by one update pass, in creation order; unregistered ones leave holes
    // that are closed at the end of the frame. Beside each slot, whether its component runs this
    // pass (started, enabled, not being destroyed, its object active), kept up to date as those
    // change: most slots belong to pooled effects and hidden menus, and a pass over a dense row of
    // flags skips them without touching the components themselves.
    struct UpdateList {
        std::vector<Component*> items;
        std::vector<std::uint8_t> live;
        bool holes = false;
        void Add(Component* c, std::int32_t& index);
        void Remove(Component* c, std::int32_t& index);
        void Compact(std::int32_t Component::*index);
    };
    // Whether a component takes part in the update passes, and the flags of its slots set to it.
    static bool Runs(const Component* c);
    void RefreshRuns(Component* c);
    void RefreshRuns(GameObject* object);

    static constexpr std::size_t kExpectedPendingStarts = 512;
    static inline World* current_ = nullptr;

    SequenceScheduler sequences_;
    std::unique_ptr<Scene> persistent_;
    SceneManager scenes_;
    UpdateList updateList_;
    UpdateList lateUpdateList_;
    // Reused by AttachSubtree so re-parenting into the world does not allocate.
    std::vector<GameObject*> attachStack_;
    std::vector<GameObject*> attachOrder_;
    std::vector<Component*> pendingStart_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    // Boxed so a system added while another runs never moves the running one.
    std::array<std::vector<std::unique_ptr<System>>, kFramePhases> systems_;  // by phase, in the order added
    std::vector<std::unique_ptr<System>>& SystemsOf(FramePhase phase) { return systems_[static_cast<size_t>(phase)]; }
    std::uint64_t nextSystem_ = 1;
    bool quitRequested_ = false;
    int systemsRunning_ = 0;
    bool systemsRemoved_ = false;  // some system is flagged removed and still in the list
};

/// Destroys at the end of the frame, in the current world.
void Destroy(GameObject* object);
void Destroy(Component* component);
/// Builds and adopts a prefab in the current world.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
/// Keeps a root object across scene loads.
void DontDestroyOnLoad(GameObject* object);

/// The first active, enabled component of type T in the loaded scenes, or nullptr.
template <class T>
T* FindObjectOfType();

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::FindObjectOfType() {
    World* w = World::Current();
    if (!w) return nullptr;
    T* found = nullptr;
    w->ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return false;
        for (const auto& c : o.components()) {
            if (c->enabled() && !o.destroyPending()) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    return true;
                }
            }
        }
        return false;
    });
    return found;
}
