#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceHandle.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The special fighter's gift: a cooldown until its day, then a claim button that unlocks it.
class NoelGiftDialog : public BaseDialog {
public:
    engine::Ref<engine::GameObject> OKButton;
    engine::Ref<engine::GameObject> ClaimButton;
    engine::Ref<engine::Text> CooldownText;

    void Setup(const DialogParams* dialogParams) override;
    // The back key closes the dialog when it is on top.
    void OnOK();
    void OnClaim();
    // "hh:mm:ss" of whole seconds.
    static std::string TimeToString(int time);

private:
    engine::Sequence Cooldown(int remain);
    void ShowClaim();

    engine::SequenceHandle cooldown_;
};
