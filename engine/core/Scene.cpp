/*
 * Owns the root objects of one scene and passes each added tree to the world.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Scene::Scene(World& world, int buildIndex, std::string name)
    : world_(world), buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject* Scene::Add(std::unique_ptr<GameObject> root) {
    if (!root) return nullptr;
    GameObject* raw = root.get();
    raw->parent_ = nullptr;
    // Stored before AttachSubtree, so the scene already owns the root and lists it when the tree's
    // lifecycle starts.
    roots_.push_back(std::move(root));
    world_.AttachSubtree(raw, this);
    return raw;
}

GameObject* Scene::CreateObject(std::string name) { return Add(std::make_unique<GameObject>(std::move(name))); }

}  // namespace engine
