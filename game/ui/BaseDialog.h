#pragma once

#include "engine/core/Object.h"
#include "game/core/CachedComponent.h"
#include "game/data/DialogIndex.h"
#include "game/ui/DialogParams.h"

namespace engine {
class RectTransform;
}

// Base of every dialog. The dialog manager takes it from its pool, sets it up and stacks it over
// the open ones; dialogs are pooled, so Setup must initialise everything one showing needs.
class BaseDialog : public CachedComponent {
public:
    static constexpr const char* kContentName = "Content";

    // The index the dialog was shown under; set by the manager.
    DialogIndex dialogID = DialogIndex::None;

    // The panel a dialog may animate: the child named "Content", found when the object wakes.
    engine::RectTransform* contentRect() const { return contentRect_.Get(); }

    void Awake() override;

    // Fills the dialog from its parameters (null when shown without); before it is stacked.
    virtual void Setup(const DialogParams* dialogParams);
    // Starts the entry animation; nothing waits for it.
    virtual void WalkIn();
    // Starts the exit animation; nothing waits for it.
    virtual void WalkOut();

private:
    engine::Ref<engine::RectTransform> contentRect_;
};
