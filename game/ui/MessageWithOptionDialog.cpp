/*
 * Fills a pooled dialog from its parameters and answers its two buttons the same way: click sound,
 * hide the dialog, then run the stored action. Setup replaces the texts and both actions for one
 * showing, while Start clears the advert marking and lets an installed hook decide on it. The
 * marking swaps the option's text for a video icon and caption.
 */
#include "game/ui/MessageWithOptionDialog.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/MessageWithOptionDialogParams.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;

void MessageWithOptionDialog::Setup(const DialogParams* dialogParams) {
    // A dynamic_cast of null gives null, so missing parameters and parameters of another type take
    // the same path below.
    const auto* params = dynamic_cast<const MessageWithOptionDialogParams*>(dialogParams);
    if (!params) {
        engine::Log::Error(
            "MessageWithOptionDialog was shown without MessageWithOptionDialogParams; its buttons only close it");
    }
    if (msg) msg->SetText(params ? params->msg : std::string());
    // Assigned in either case, so an action left from an earlier showing cannot run now.
    OnOptionButton = params ? params->OnOptionButton : nullptr;
    OnBackButton = params ? params->OnBackButton : nullptr;
    if (engine::Button* button = optionButton.Get()) {
        // The dialog object is reused: without this, each Setup would add a listener and one press
        // would call OnOption several times.
        button->onClick().RemoveAllListeners();
        engine::Ref<MessageWithOptionDialog> self(this);
        button->onClick().AddListener([self] {
            if (self) self->OnOption();
        });
    }
    if (optionText) optionText->SetText(params ? params->option : std::string());
    if (params && !params->defaultOption.empty() && okText) okText->SetText(params->defaultOption);
}

void MessageWithOptionDialog::Start() {
    SetAdvertMarking(false);
    if (!messageWithOptionDialog) messageWithOptionDialog = this;
    if (!decideAdvertMarking) return;
    try {
        decideAdvertMarking(*this);
    } catch (const std::exception& e) {
        engine::Log::Warningf("the advert marking of the option dialog could not be decided: {}", e.what());
    }
}

void MessageWithOptionDialog::OnOption() {
    // Copied first: hiding returns this dialog to the pool, and the action may show it again.
    const std::function<void()> action = OnOptionButton;
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
    if (action) action();
}

void MessageWithOptionDialog::OnBack() {
    // Copied before Hide for the same reason as in OnOption.
    const std::function<void()> action = OnBackButton;
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
    if (action) action();
    SetAdvertMarking(false);
}

void MessageWithOptionDialog::showVideoicon() { SetAdvertMarking(true); }

void MessageWithOptionDialog::SetAdvertMarking(bool advert) {
    Show(icon_video, advert);
    Show(optionText, !advert);
    Show(txt_Watchvideo, advert);
}
