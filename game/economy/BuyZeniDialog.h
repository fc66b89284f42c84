#pragma once

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Text;
}

// The confirmation of a diamond exchange: the zeni received.
class BuyZeniDialog : public BaseDialog {
public:
    engine::Ref<engine::Text> LBL_ZENI;

    // Shows "x" and BuyZeniDialogParams::zeni.
    void Setup(const DialogParams* dialogParams) override;
    // Click sound, then closes.
    void OnOK();
};
