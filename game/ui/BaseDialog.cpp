/*
 * Looks up the content panel on waking, leaving contentRect_ null if the child is absent or has no
 * RectTransform, and supplies empty hooks for subclasses to override.
 */
#include "game/ui/BaseDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void BaseDialog::Awake() {
    if (engine::Transform* content = transform().Find(kContentName)) {
        contentRect_ = dynamic_cast<engine::RectTransform*>(content);
    }
}

void BaseDialog::Setup(const DialogParams* /*dialogParams*/) {}
void BaseDialog::WalkIn() {}
void BaseDialog::WalkOut() {}
