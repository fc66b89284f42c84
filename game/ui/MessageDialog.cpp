/*
 * Fills a text field from the typed parameters and closes through the dialog manager after a click
 * sound.
 */
#include "game/ui/MessageDialog.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/MessageDialogParams.h"

void MessageDialog::Setup(const DialogParams* dialogParams) {
    const auto* params = dynamic_cast<const MessageDialogParams*>(dialogParams);
    if (!params) engine::Log::Error("MessageDialog was shown without MessageDialogParams; it shows no text");
    // Writes an empty string when the parameters are absent or of another type, so a reused dialog
    // does not show its previous message.
    if (msg) msg->SetText(params ? params->msg : std::string());
}

void MessageDialog::OnBack() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
}
