/*
 * Searches a transform tree by object name, exactly or by prefix. Two recursive walkers do the
 * work: one hands the first match straight back up through its callers, the other appends to a
 * single list shared by the whole recursion. The public methods supply the name test and own the
 * result list.
 */
#include "game/core/AExtentionMethod.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace AFramework {
namespace {

template <class Match>
engine::Transform* FindFirst(const engine::Transform& parent, const Match& match) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (match(child->gameObject().name())) return child;
        // A match under an early child wins over a later direct child: if the children are A
        // (holding B1) and B2, the prefix B finds B1.
        if (engine::Transform* deeper = FindFirst(*child, match)) return deeper;
    }
    return nullptr;
}

// substr clamps to the name's length, so a name shorter than start compares unequal, and an empty
// start matches every name.
bool StartsWith(std::string_view name, std::string_view start) { return name.substr(0, start.size()) == start; }

void CollectStartingWith(const engine::Transform& parent, std::string_view start,
                         std::vector<engine::GameObject*>& out) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (StartsWith(child->gameObject().name(), start)) {
            out.push_back(&child->gameObject());
        } else {
            CollectStartingWith(*child, start, out);
        }
    }
}

}  // namespace

engine::Transform* AExtentionMethod::FindDeepChild(const engine::Transform& aParent, std::string_view aName) {
    return FindFirst(aParent, [aName](std::string_view name) { return name == aName; });
}

engine::Transform* AExtentionMethod::FindDeepChildWithStartName(const engine::Transform& aParent,
                                                                std::string_view startName) {
    return FindFirst(aParent, [startName](std::string_view name) { return StartsWith(name, startName); });
}

std::vector<engine::GameObject*> AExtentionMethod::FindDeepChildsWithStartName(const engine::Transform& aParent,
                                                                               std::string_view startName) {
    std::vector<engine::GameObject*> found;
    CollectStartingWith(aParent, startName, found);
    return found;
}

std::vector<engine::GameObject*> AExtentionMethod::FindChildsSameDeep(const engine::Transform& trans,
                                                                      std::string_view startName) {
    std::vector<engine::GameObject*> found;
    const engine::Transform* first = FindDeepChildWithStartName(trans, startName);
    if (!first) return found;
    // The match was reached through GetChild, so it has a parent, which may lie at any depth below
    // trans.
    const engine::Transform* parent = first->parent();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject& sibling = parent->GetChild(i)->gameObject();
        // The first match passes this test again, so the list has at least one entry here.
        if (StartsWith(sibling.name(), startName)) found.push_back(&sibling);
    }
    return found;
}

}  // namespace AFramework
