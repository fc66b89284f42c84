#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

/// A loaded scene: its build index, name and root objects.
class Scene {
public:
    Scene(World& world, int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    /// Takes a detached tree as a root object; its lifecycle starts now (Awake, OnEnable).
    GameObject* Add(std::unique_ptr<GameObject> root);
    /// A new empty root object, already awake.
    GameObject* CreateObject(std::string name);

private:
    friend class World;
    friend class GameObject;

    World& world_;
    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
