#pragma once

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Text;
}

// A plain login bonus: 15 zeni each time it is shown.
class DailyLoginDialog : public BaseDialog {
public:
    static constexpr int kBonus = 15;  // zeni

    engine::Ref<engine::Text> msg;

    void Setup(const DialogParams* dialogParams) override;
    // The back key closes the dialog when it is on top.
    void OnOK();
};
