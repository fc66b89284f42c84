#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/SequenceHandle.h"

namespace engine {

class GameObject;
class Transform;
class Sequence;

/// Base of every component. The lifecycle hooks are called by the world in this order:
/// Awake (once, when the object first becomes active), OnEnable (each time it becomes enabled and
/// active), Start (once, before its first Update), Update and LateUpdate (each frame while
/// enabled and active), OnDisable, OnDestroy. A component whose class has no Update (or no
/// LateUpdate) of its own is left out of that pass altogether.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    /// The object this component is on.
    GameObject& gameObject() const { return *gameObject_; }
    /// That object's transform.
    Transform& transform() const;

    /// Whether the component wants its hooks; objects may still be inactive.
    bool enabled() const { return enabled_; }
    /// Enables or disables: OnEnable / OnDisable run when the object is active.
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Starts a sequence owned by this component; it runs at once until its first wait.
    /// Refused (invalid handle, one warning) when the object is not active.
    SequenceHandle StartSequence(Sequence sequence);
    /// Stops a sequence started by this component; the handle is cleared. Safe on a finished one.
    void StopSequence(SequenceHandle& handle);
    /// Stops every sequence this component started.
    void StopAllSequences();

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Pooled objects: after the pool hands the object out / before it takes it back.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyPending_ = false;
    bool pendingStart_ = false;
    // Set from the class as the component is made: the world visits a component only in the
    // passes its class (or a base between it and Component) has a hook for.
    template <class T>
    void DeclareHooks() {
        wantsUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        wantsLateUpdate_ = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    }

    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    std::int32_t updateIndex_ = -1;      // slot in the world's update list
    std::int32_t lateUpdateIndex_ = -1;  // slot in the world's late-update list
};

/// Components with an enabled switch; every component has one here, under the name the game's
/// fighters and screens use.
using Behaviour = Component;

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
