#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// Fades and locks a whole UI subtree: its alpha multiplies down to every picture below it,
/// interactable = false makes the buttons below it ignore the pointer, and blocksRaycasts =
/// false lets the pointer pass through the subtree to what lies beneath. ignoreParentGroups
/// stops the groups above from counting.
class CanvasGroup : public Component {
public:
    CanvasGroup();
    ~CanvasGroup() override;

    float alpha() const { return alpha_; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    /// What the enabled groups from an object up to the canvas allow together.
    struct Effect {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const class GameObject& object);

private:
    // Every group there is: buttons ask for their effect every frame, and a scan of these few
    // beats searching each object up the tree for one.
    static std::vector<CanvasGroup*>& All();

    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
