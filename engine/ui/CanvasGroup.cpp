/*
 * Keeps each group in one shared list for its whole lifetime, and combines the enabled groups from
 * an object upwards into one effect.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

std::vector<CanvasGroup*>& CanvasGroup::All() {
    static std::vector<CanvasGroup*> all;
    return all;
}

CanvasGroup::CanvasGroup() { All().push_back(this); }

CanvasGroup::~CanvasGroup() { std::erase(All(), this); }

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.f, 1.f); }

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect e;
    const std::vector<CanvasGroup*>& all = All();
    for (const GameObject* o = &object; o; o = o->parent()) {
        const auto on = std::find_if(all.begin(), all.end(), [o](const CanvasGroup* g) { return &g->gameObject() == o; });
        if (on == all.end()) continue;
        const CanvasGroup* g = *on;
        // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk
        // either.
        if (!g->enabled()) continue;
        e.alpha *= g->alpha_;
        e.interactable = e.interactable && g->interactable_;
        e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
        // Tested after the group has been applied: it still counts itself and cuts off only those
        // above.
        if (g->ignoreParentGroups_) break;
    }
    return e;
}

}  // namespace engine
