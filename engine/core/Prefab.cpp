/*
 * Runs the stored builder and names the root after the prefab only when the builder left it
 * unnamed.
 */
#include "engine/core/Prefab.h"

#include "engine/core/GameObject.h"

namespace engine {

std::unique_ptr<GameObject> Prefab::Build() const {
    if (!builder_) return nullptr;
    std::unique_ptr<GameObject> tree = builder_();
    if (tree && tree->name().empty()) tree->SetName(name_);
    return tree;
}

}  // namespace engine
