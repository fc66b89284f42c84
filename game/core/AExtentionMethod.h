#pragma once

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace AFramework {

// Depth-first searches below a transform: children in order, each child tested before its own
// subtree. The parent itself is never a match.
class AExtentionMethod {
public:
    // The first descendant named exactly aName, or nullptr.
    static engine::Transform* FindDeepChild(const engine::Transform& aParent, std::string_view aName);
    // The first descendant whose name starts with startName, or nullptr.
    static engine::Transform* FindDeepChildWithStartName(const engine::Transform& aParent, std::string_view startName);
    // Every descendant whose name starts with startName, depth first; below a match the search
    // does not go deeper.
    static std::vector<engine::GameObject*> FindDeepChildsWithStartName(const engine::Transform& aParent,
                                                                        std::string_view startName);
    // The first match as FindDeepChildWithStartName finds it, then every child of that match's
    // parent whose name starts with startName, in child order; empty when nothing matches.
    static std::vector<engine::GameObject*> FindChildsSameDeep(const engine::Transform& trans,
                                                               std::string_view startName);
};

}  // namespace AFramework
