#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Text;
}

// A question with a yes and a no button; each hides the dialog, then runs its action.
class YesNoDialog : public BaseDialog {
public:
    engine::Ref<engine::Text> msg;
    std::function<void()> OnYesButton;
    std::function<void()> OnNoButton;

    // Takes the question and both actions from YesNoDialogParams.
    void Setup(const DialogParams* dialogParams) override;
    void OnYes();
    void OnNo();
};
