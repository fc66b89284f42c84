#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class World;
class Scene;

/// A named object in a scene: a tag, a layer, an active flag, one transform and a list of
/// components. It owns its children and components.
///
/// An object made with the constructor is detached: nothing of its lifecycle runs until it is
/// handed to a scene (Scene::Add, World::Adopt, Instantiate), so builders can assemble a whole
/// tree first and every Awake then sees its siblings.
class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    /// A new object at the root of the active scene, already awake and enabled.
    static GameObject* Create(std::string name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// Physics layer, 0-31.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    /// Active itself, all its ancestors active, and part of a scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }

    /// Adds a component. On an active object in a scene its Awake and OnEnable run before this
    /// returns. Adding a Transform subtype replaces the transform, keeping its local values.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    /// The first component of type T (or derived), or nullptr.
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    /// Depth-first search of this object and its descendants.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    /// This object or the nearest ancestor with a T.
    template <class T>
    T* GetComponentInParent() const;

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Takes ownership of a child (detached or moved from elsewhere) and returns it.
    GameObject* AddChild(std::unique_ptr<GameObject> child);
    /// A new empty child with this name.
    GameObject* AddChild(std::string name);
    /// The scene this object lives in; nullptr while detached.
    Scene* scene() const { return scene_; }
    World* world() const { return world_; }
    bool destroyPending() const { return destroyPending_; }

    /// First active object with this tag in the loaded scenes, or nullptr.
    static GameObject* FindWithTag(std::string_view tag);
    /// First active object with this name in the loaded scenes, or nullptr.
    static GameObject* Find(std::string_view name);

    // Hierarchy plumbing used by Transform and World.
    void Reparent(GameObject* newParent);
    int SiblingIndex() const;
    void MoveToSiblingIndex(int index);

private:
    friend class World;
    friend class Scene;

    void AttachComponent(std::unique_ptr<Component> c);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    std::vector<std::unique_ptr<GameObject>>& SiblingList();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    World* world_ = nullptr;
    Transform* transform_ = nullptr;  // also components_[0]
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    raw->template DeclareHooks<T>();
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(owned));
    } else {
        AttachComponent(std::move(owned));
    }
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroyPending_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (c->destroyPending_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && world_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeSelf_) continue;
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return;
    GetComponents<T>(out);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
