/*
 * Drives each frame through a fixed order of phases and carries components from Awake and OnEnable
 * through Start and the update passes to OnDisable and OnDestroy. Attaching or activating an
 * object queues its components in pendingStart_; RunStarts marks them started, and RefreshRuns
 * sets the live flags that RunUpdates reads. Destroy only marks and queues; FlushDestroys does the
 * work after rendering, then closes the holes in the update lists. Those lists hold raw pointers,
 * so a component has to pass through Unregister before it is freed.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A destroy may trigger more destroys (OnDestroy handlers); this bounds a runaway chain.
constexpr int kMaxDestroyRounds = 64;

// The stop flag is shared by the whole recursion, so one true from the visitor ends every level.
void VisitTree(GameObject& o, const std::function<bool(GameObject&)>& visit, bool& stop) {
    if (stop) return;
    if (visit(o)) {
        stop = true;
        return;
    }
    for (size_t i = 0; i < o.children().size() && !stop; ++i) VisitTree(*o.children()[i], visit, stop);
}

}  // namespace

World::World() : persistent_(std::make_unique<Scene>(*this, -1, "DontDestroyOnLoad")), scenes_(*this) {
    if (current_) Log::Warning("a second world was made; it replaces the current one");
    current_ = this;
    Time::Reset();
    // A pool's instances wake on first use, many in one frame: room for them up front.
    pendingStart_.reserve(kExpectedPendingStarts);
}

// current_ is cleared last, so OnDestroy handlers can still reach this world through
// World::Current(). A newer world's pointer is left alone.
World::~World() {
    DestroySceneObjects(scenes_.GetActiveScene());
    DestroySceneObjects(*persistent_);
    sequences_.Clear();
    if (current_ == this) current_ = nullptr;
}

// Starts come before both update passes, so a component queued during an update gets Start in the
// next frame, ahead of its first Update. FrameEnd systems run after the destroy queues have been
// flushed.
void World::Step() {
    Time::BeginFrame();
    RunPhase(FramePhase::PlatformEvents);
    RunPhase(FramePhase::Input);
    scenes_.ProcessLoads();
    RunStarts();
    RunUpdates(false);
    sequences_.ResumeFramePass();
    RunPhase(FramePhase::Tweens);
    RunUpdates(true);
    RunPhase(FramePhase::Render);
    sequences_.ResumeEndOfFramePass();
    FlushDestroys();
    RunPhase(FramePhase::FrameEnd);
}

void World::Run(std::int64_t frames) {
    for (std::int64_t i = 0; (frames < 0 || i < frames) && !quitRequested_; ++i) Step();
}

std::uint64_t World::AddSystem(FramePhase phase, SystemFn fn) {
    const std::uint64_t id = nextSystem_++;
    // Tested before fn is moved from. An empty function still gets an id, but its entry is born
    // removed, because calling an empty std::function throws.
    const bool empty = !fn;
    SystemsOf(phase).push_back(std::make_unique<System>(System{id, phase, std::move(fn), empty}));
    systemsRemoved_ = systemsRemoved_ || empty;
    return id;
}

void World::RemoveSystem(std::uint64_t id) {
    for (auto& list : systems_) {
        for (auto& s : list) {
            if (s->id == id) {
                s->removed = true;  // flagged only: a system may remove itself while running
                systemsRemoved_ = true;
            }
        }
    }
    DropRemovedSystems();
}

// Erasing waits for the counter to reach zero, since a system may itself run another phase while
// the outer loop still indexes its list.
void World::DropRemovedSystems() {
    if (systemsRunning_ != 0 || !systemsRemoved_) return;
    for (auto& list : systems_) std::erase_if(list, [](const auto& s) { return s->removed; });
    systemsRemoved_ = false;
}

void World::RunPhase(FramePhase phase) {
    ++systemsRunning_;
    // Index loop: a system added to this phase while it runs still runs in this pass.
    std::vector<std::unique_ptr<System>>& list = SystemsOf(phase);
    for (size_t i = 0; i < list.size(); ++i) {
        // Called in place, not copied: copying a function that owns state allocates every frame.
        System& s = *list[i];
        if (!s.removed) s.fn();
    }
    --systemsRunning_;
    DropRemovedSystems();
}

// The count is fixed up front: with three queued, a fourth added by the second one's Start waits
// for the next frame. Entries that are disabled or on an inactive object stay queued until a later
// pass finds them ready.
void World::RunStarts() {
    const size_t n = pendingStart_.size();
    for (size_t i = 0; i < n && i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c || c->started_ || c->destroyPending_) continue;
        if (!c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        c->started_ = true;
        RefreshRuns(c);
        // The last use of c in this loop, because Start may destroy its own object at once.
        c->Start();
    }
    std::erase_if(pendingStart_, [](Component* c) {
        if (!c) return true;
        if (c->started_) {
            // Kept true until this sweep, so an Unregister during the loop still knows to look for
            // the pointer and null it.
            c->pendingStart_ = false;
            return true;
        }
        return false;
    });
}

// The object's own destroyPending_ is not part of this: an object queued for destruction keeps its
// updates until the flush, while a component queued by itself stops at once.
bool World::Runs(const Component* c) {
    return c && c->started_ && c->enabled_ && !c->destroyPending_ && c->gameObject_->activeInHierarchy_;
}

// Has to follow each change to a value Runs reads, since a stale zero makes the pass skip a
// component that should run. A negative index means no slot in that list.
void World::RefreshRuns(Component* c) {
    const std::uint8_t runs = Runs(c) ? 1 : 0;
    if (c->updateIndex_ >= 0) updateList_.live[static_cast<size_t>(c->updateIndex_)] = runs;
    if (c->lateUpdateIndex_ >= 0) lateUpdateList_.live[static_cast<size_t>(c->lateUpdateIndex_)] = runs;
}

void World::RefreshRuns(GameObject* object) {
    for (auto& c : object->components_) RefreshRuns(c.get());
}

void World::RunUpdates(bool late) {
    UpdateList& list = late ? lateUpdateList_ : updateList_;
    // Components added during the pass lie beyond n and wait for the next one.
    const size_t n = list.items.size();
    for (size_t i = 0; i < n; ++i) {
#ifndef NDEBUG
        // The flags must follow every change of what they summarise; a debug build checks each
        // slot as the pass reaches it, so a missed change fails the tests rather than a fight.
        if ((list.live[i] != 0) != Runs(list.items[i])) {
            Log::Errorf("update list slot {} is out of date", i);
            std::abort();
        }
#endif
        if (!list.live[i]) {
#ifdef NDEBUG
            // Eight idle slots at a time: long runs of pooled effects are the common case.
            while (i + 8 < n) {
                std::uint64_t word;
                // Reads the flags of slots i+1 to i+8 as one word; zero means all eight are idle.
                // With n = 20 and i = 3, slots 4 to 11 take i to 11, then slots 12 to 19 take it
                // to 19, and the loop's own step ends the pass. The bound i + 8 < n keeps the read
                // inside the array.
                std::memcpy(&word, list.live.data() + i + 1, sizeof word);
                if (word != 0) break;
                i += 8;
            }
#endif
            continue;
        }
        Component* c = list.items[i];
        if (!Runs(c)) continue;
        if (late) {
            c->LateUpdate();
        } else {
            c->Update();
        }
    }
}

// A listed component is not added twice, so attaching a subtree again is harmless. The new slot
// stays idle until RefreshRuns sets it.
void World::UpdateList::Add(Component* c, std::int32_t& index) {
    if (index >= 0) return;
    index = static_cast<std::int32_t>(items.size());
    items.push_back(c);
    live.push_back(0);
}

// Nulls the slot instead of erasing it, because erasing would shift later components away from
// their stored indices and disturb a pass in progress.
void World::UpdateList::Remove(Component* c, std::int32_t& index) {
    if (index >= 0 && index < static_cast<std::int32_t>(items.size()) && items[static_cast<size_t>(index)] == c) {
        items[static_cast<size_t>(index)] = nullptr;
        live[static_cast<size_t>(index)] = 0;
        holes = true;
    }
    index = -1;
}

// Closes the gaps in place and keeps the order. For A, null, C the write position is 1 when C is
// reached, so C moves to slot 1, its stored index becomes 1 and both arrays shrink to 2.
void World::UpdateList::Compact(std::int32_t Component::*index) {
    if (!holes) return;
    size_t out = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        Component* c = items[i];
        if (!c) continue;
        c->*index = static_cast<std::int32_t>(out);
        live[out] = live[i];
        items[out++] = c;
    }
    items.resize(out);
    live.resize(out);
    holes = false;
}

void World::Register(Component* c) {
    if (c->wantsUpdate_) updateList_.Add(c, c->updateIndex_);
    if (c->wantsLateUpdate_) lateUpdateList_.Add(c, c->lateUpdateIndex_);
    RefreshRuns(c);
}

void World::Unregister(Component* c) {
    updateList_.Remove(c, c->updateIndex_);
    lateUpdateList_.Remove(c, c->lateUpdateIndex_);
    if (c->pendingStart_) {
        for (auto& p : pendingStart_) {
            // Nulled, not erased, as RunStarts may be walking this list by index; its sweep drops
            // the null later.
            if (p == c) p = nullptr;
        }
        c->pendingStart_ = false;
    }
    sequences_.StopAllOf(c);
}

void World::CompactUpdateLists() {
    updateList_.Compact(&Component::updateIndex_);
    lateUpdateList_.Compact(&Component::lateUpdateIndex_);
}

// On an inactive object the component is only registered; Activate runs its Awake later. Each flag
// is set before its callback so that a callback leading back here does not repeat it, and activity
// is tested again because Awake may have switched the object off.
void World::OnComponentAdded(Component* c) {
    GameObject* o = c->gameObject_;
    Register(c);
    if (!o->activeInHierarchy_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    if (c->enabled_ && !c->enableCalled_ && o->activeInHierarchy_) {
        c->enableCalled_ = true;
        c->OnEnable();
    }
    if (!c->started_ && !c->pendingStart_) {
        c->pendingStart_ = true;
        pendingStart_.push_back(c);
    }
}

void World::OnComponentEnabledChanged(Component* c) {
    RefreshRuns(c);
    GameObject* o = c->gameObject_;
    if (!o->activeInHierarchy_ || c->destroyPending_) return;
    if (c->enabled_) {
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (!c->enableCalled_) {
            c->enableCalled_ = true;
            c->OnEnable();
        }
        if (!c->started_ && !c->pendingStart_) {
            c->pendingStart_ = true;
            pendingStart_.push_back(c);
        }
    } else if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
}

void World::AttachSubtree(GameObject* object, Scene* scene) {
    // Mark the whole tree as part of the world first, so Awake can find its relatives.
    // Nothing below calls game code, so the scratch lists cannot be reentered.
    std::vector<GameObject*>& stack = attachStack_;
    std::vector<GameObject*>& order = attachOrder_;
    stack.assign(1, object);
    order.clear();
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->world_ = this;
        o->scene_ = scene;
        order.push_back(o);
        // Pushed in reverse so the first child is popped first: for A with children B and C the
        // order is A, B, C, which is also the order of new update slots.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (GameObject* o : order) {
        for (auto& c : o->components_) Register(c.get());
    }
    // The scratch lists are no longer read from here on, so an Awake that attaches another tree
    // may refill them.
    RefreshActive(object);
}

void World::RefreshActive(GameObject* object) {
    // A root has no parent to ask, so it counts as having an active one once it belongs to a
    // scene.
    const bool parentActive = object->parent_ ? object->parent_->activeInHierarchy_ : object->scene_ != nullptr;
    const bool now = parentActive && object->activeSelf_;
    if (now == object->activeInHierarchy_) return;
    if (now) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

// Parents wake before their children. A callback may destroy or deactivate this object, so self
// and the active flag are checked after each one, and the walk stops rather than touch freed
// memory.
void World::Activate(GameObject* object) {
    object->activeInHierarchy_ = true;
    RefreshRuns(object);
    Ref<GameObject> self(object);
    // Index loops: Awake and OnEnable may add components or children.
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->destroyPending_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
            if (!self || !object->activeInHierarchy_) return;
        }
        if (c->enabled_ && !c->enableCalled_) {
            c->enableCalled_ = true;
            c->OnEnable();
            if (!self || !object->activeInHierarchy_) return;
        }
        if (!c->started_ && !c->pendingStart_) {
            c->pendingStart_ = true;
            pendingStart_.push_back(c);
        }
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        GameObject* child = object->children_[i].get();
        if (child->activeSelf_ && !child->activeInHierarchy_) Activate(child);
        if (!self || !object->activeInHierarchy_) return;
    }
}

// awoken_ and started_ are left set, so switching the object on again brings OnEnable but no
// second Awake or Start. Sequences stop for disabled components as well.
void World::Deactivate(GameObject* object) {
    object->activeInHierarchy_ = false;
    RefreshRuns(object);
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
        sequences_.StopAllOf(c);
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        GameObject* child = object->children_[i].get();
        if (child->activeInHierarchy_) Deactivate(child);
    }
}

GameObject* World::Adopt(std::unique_ptr<GameObject> root, Transform* parent) {
    if (!root) return nullptr;
    if (parent) return parent->gameObject().AddChild(std::move(root));
    return scenes_.GetActiveScene().Add(std::move(root));
}

GameObject* World::Instantiate(const Prefab& prefab, Transform* parent) {
    std::unique_ptr<GameObject> tree = prefab.Build();
    if (!tree) {
        Log::Errorf("prefab \"{}\" built nothing", prefab.name());
        return nullptr;
    }
    return Adopt(std::move(tree), parent);
}

// Queued as a Ref, which reads as null if the object is freed before the flush, for example along
// with its parent.
void World::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyObjects_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    if (component == &component->gameObject().transform()) {
        Log::Errorf("the transform of \"{}\" cannot be destroyed; destroy the object", component->gameObject().name());
        return;
    }
    component->destroyPending_ = true;
    RefreshRuns(component);
    destroyComponents_.emplace_back(component);
}

void World::DestroyImmediate(GameObject* object) {
    if (!object) return;
    DestroyNow(object);
}

// Each round takes the queues and leaves empty ones behind, so a destroy requested by an OnDestroy
// handler goes to the next round instead of changing the list being walked. What is left after the
// last round waits for the next frame.
void World::FlushDestroys() {
    for (int round = 0; round < kMaxDestroyRounds && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
        std::vector<Ref<Component>> comps;
        comps.swap(destroyComponents_);
        for (auto& r : comps) {
            if (Component* c = r.Get()) DestroyComponentNow(c);
        }
        std::vector<Ref<GameObject>> objs;
        objs.swap(destroyObjects_);
        for (auto& r : objs) {
            if (GameObject* o = r.Get()) DestroyNow(o);
        }
        // Reuse the buffers so a steady frame does not allocate.
        if (destroyComponents_.empty()) {
            comps.clear();
            destroyComponents_.swap(comps);
        }
        if (destroyObjects_.empty()) {
            objs.clear();
            destroyObjects_.swap(objs);
        }
    }
    CompactUpdateLists();
}

// Children come before their parent. Unregister also runs for components that never woke, since
// they may hold an update slot.
void World::CallOnDestroy(GameObject* object) {
    for (auto& child : object->children_) CallOnDestroy(child.get());
    for (auto& c : object->components_) {
        if (c->awoken_) c->OnDestroy();
        Unregister(c.get());
    }
}

// The whole tree gets OnDisable first, then OnDestroy, and only then is it freed. Setting the flag
// here keeps a handler's Destroy on this object from queuing it again.
void World::DestroyNow(GameObject* object) {
    object->destroyPending_ = true;
    if (object->activeInHierarchy_) Deactivate(object);
    CallOnDestroy(object);
    std::unique_ptr<GameObject> owned;
    auto& list = object->parent_ ? object->parent_->children_ : (object->scene_ ? object->scene_->roots_ : persistent_->roots_);
    auto it = std::find_if(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
    if (it != list.end()) {
        // Taken out of the list before it is freed, so the destructors run with the owner's list
        // already whole.
        owned = std::move(*it);
        list.erase(it);
    }
    owned.reset();
}

void World::DestroyComponentNow(Component* c) {
    GameObject* o = c->gameObject_;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    // Has to come before the erase below, which frees c.
    Unregister(c);
    auto it = std::find_if(o->components_.begin(), o->components_.end(), [c](const auto& p) { return p.get() == c; });
    if (it != o->components_.end()) o->components_.erase(it);
}

void World::DestroySceneObjects(Scene& scene) {
    while (!scene.roots_.empty()) DestroyNow(scene.roots_.back().get());
    CompactUpdateLists();
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->parent_) {
        Log::Errorf("\"{}\" is not a root object; only roots survive scene loads", object->name());
        return;
    }
    if (object->scene_ == persistent_.get()) return;
    Scene* from = object->scene_;
    if (!from) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [object](const auto& p) { return p.get() == object; });
    if (it == from->roots_.end()) return;
    // Only ownership moves, so no lifecycle callback runs and the object stays as active as it
    // was.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from->roots_.erase(it);
    persistent_->roots_.push_back(std::move(owned));
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = persistent_.get();
        for (auto& ch : o->children_) stack.push_back(ch.get());
    }
}

// Inactive objects are visited too; a caller that wants only active ones filters them, as
// FindObjectOfType does.
void World::ForEachObject(const std::function<bool(GameObject&)>& visit) const {
    bool stop = false;
    const Scene& active = const_cast<World*>(this)->scenes_.GetActiveScene();
    for (size_t i = 0; i < active.roots().size() && !stop; ++i) VisitTree(*active.roots()[i], visit, stop);
    for (size_t i = 0; i < persistent_->roots().size() && !stop; ++i) VisitTree(*persistent_->roots()[i], visit, stop);
}

void Destroy(GameObject* object) {
    if (World* w = World::Current()) w->Destroy(object);
}

void Destroy(Component* component) {
    if (World* w = World::Current()) w->Destroy(component);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    World* w = World::Current();
    return w ? w->Instantiate(prefab, parent) : nullptr;
}

void DontDestroyOnLoad(GameObject* object) {
    if (World* w = World::Current()) w->DontDestroyOnLoad(object);
}

}  // namespace engine
