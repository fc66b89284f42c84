#pragma once

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Text;
}

// A message with one closing button.
class MessageDialog : public BaseDialog {
public:
    engine::Ref<engine::Text> msg;

    // Shows MessageDialogParams::msg.
    void Setup(const DialogParams* dialogParams) override;
    // The closing button: hides the dialog.
    void OnBack();
};
