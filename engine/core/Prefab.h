#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class GameObject;

/// A named builder of an object tree. Instantiating it runs the builder and returns a fresh,
/// detached tree, which the world then adopts.
class Prefab {
public:
    using Builder = std::function<std::unique_ptr<GameObject>()>;

    Prefab() = default;
    Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    bool valid() const { return static_cast<bool>(builder_); }
    /// A new detached tree; nullptr for an empty prefab.
    std::unique_ptr<GameObject> Build() const;

private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine
