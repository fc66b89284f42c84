/*
 * Builds and edits a tree of objects in which a parent owns its children and a scene owns its
 * roots. Moving an object therefore means moving its unique_ptr from one list to another. Changes
 * of component, activity and parent are passed to the world when there is one; a detached object
 * just updates its own lists and flags.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    // This transform does not come through AddComponent, so its hook flags are set here; otherwise
    // both would stay true.
    t->DeclareHooks<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    // Must be the first entry, because ReplaceTransform overwrites components_[0].
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Done before the teardown so that handles to this object already read null while its children
    // and components are destroyed; the base destructor would mark it only afterwards.
    MarkDead();
    // Children first, so that nothing outlives its parent's transform.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name) {
    World* w = World::Current();
    auto obj = std::make_unique<GameObject>(std::move(name));
    if (!w) {
        Log::Error("GameObject::Create with no world: the object is dropped");
        return nullptr;
    }
    return w->Adopt(std::move(obj));
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Errorf("layer {} of \"{}\" is out of range 0-31", layer, name_);
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (world_) world_->RefreshActive(this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Set before the world hears of the component, which reaches its object and world through this
    // pointer.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    if (world_) world_->OnComponentAdded(raw);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    t->gameObject_ = this;
    // Copied now because the old transform is destroyed when components_[0] is overwritten below.
    t->CopyLocalFrom(*transform_);
    Transform* old = transform_;
    if (world_) world_->OnComponentRemoved(old);  // the update list must not keep the old one
    transform_ = t.get();
    components_[0] = std::move(t);  // the old transform goes; handles to it read dead
    if (world_) world_->OnComponentAdded(transform_);
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    raw->transform().MarkDirty();
    if (world_) {
        world_->AttachSubtree(raw, scene_);
    }
    return raw;
}

GameObject* GameObject::AddChild(std::string name) { return AddChild(std::make_unique<GameObject>(std::move(name))); }

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
    if (parent_) return parent_->children_;
    return scene_->roots_;
}

int GameObject::SiblingIndex() const {
    // A detached root has no sibling list to search, and SiblingList would dereference a null
    // scene.
    if (!parent_ && !scene_) return 0;
    const auto& list = const_cast<GameObject*>(this)->SiblingList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::MoveToSiblingIndex(int index) {
    if (!parent_ && !scene_) return;
    auto& list = SiblingList();
    const int from = SiblingIndex();
    // Out-of-range requests go to the nearest end: with three siblings, 9 becomes 2 and -1 becomes
    // 0.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto owned = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    // The index counts positions after the removal: moving A from 0 to 2 in A, B, C leaves B, C,
    // and inserting at 2 gives B, C, A.
    list.insert(list.begin() + to, std::move(owned));
}

void GameObject::Reparent(GameObject* newParent) {
    std::unique_ptr<GameObject> self;
    if (parent_ || scene_) {
        // SiblingList follows parent_, so the old list must be looked up before parent_ changes
        // below.
        auto& list = SiblingList();
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
        if (it == list.end()) return;
        // Holds ownership between the two lists; erasing the entry without this would destroy the
        // object being moved.
        self = std::move(*it);
        list.erase(it);
    } else {
        Log::Errorf("\"{}\" is detached and owned elsewhere; it cannot be moved", name_);
        return;
    }
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
        if (newParent->world_) {
            newParent->world_->AttachSubtree(this, newParent->scene_);
            return;
        }
    } else {
        // With no new parent the object becomes the last root of the scene it is already in.
        scene_->roots_.push_back(std::move(self));
    }
    if (world_) world_->RefreshActive(this);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    World* w = World::Current();
    if (!w) return nullptr;
    GameObject* found = nullptr;
    w->ForEachObject([&](GameObject& o) {
        // An object waiting to be destroyed is no match, even while it still counts as active.
        if (o.activeInHierarchy() && !o.destroyPending() && o.tag() == tag) {
            found = &o;
            return true;
        }
        return false;
    });
    return found;
}

GameObject* GameObject::Find(std::string_view name) {
    World* w = World::Current();
    if (!w) return nullptr;
    GameObject* found = nullptr;
    w->ForEachObject([&](GameObject& o) {
        if (o.activeInHierarchy() && !o.destroyPending() && o.name() == name) {
            found = &o;
            return true;
        }
        return false;
    });
    return found;
}

}  // namespace engine
