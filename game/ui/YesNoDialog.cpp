#include "game/ui/YesNoDialog.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/YesNoDialogParams.h"

namespace {

// The action is copied first: hiding returns this dialog to the pool, and an action that shows
// another yes/no dialog may be handed this very object and set it up anew.
void HideThenRun(std::function<void()> action) {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
    if (action) action();
}

}  // namespace

void YesNoDialog::Setup(const DialogParams* dialogParams) {
    const auto* params = dynamic_cast<const YesNoDialogParams*>(dialogParams);
    if (!params) engine::Log::Error("YesNoDialog was shown without YesNoDialogParams; both answers do nothing");
    if (msg) msg->SetText(params ? params->msg : std::string());
    OnYesButton = params ? params->OnYesOption : nullptr;
    OnNoButton = params ? params->OnNoOption : nullptr;
}

void YesNoDialog::OnYes() { HideThenRun(OnYesButton); }

void YesNoDialog::OnNo() { HideThenRun(OnNoButton); }
