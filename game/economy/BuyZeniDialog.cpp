/*
 * Shows the zeni amount passed in its parameters, for example 500 as "x500", and closes itself on
 * OK.
 */
#include "game/economy/BuyZeniDialog.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/economy/BuyZeniDialogParams.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Write;

void BuyZeniDialog::Setup(const DialogParams* dialogParams) {
    // Null and parameters of another type both give null here, and the label is then emptied.
    const auto* params = dynamic_cast<const BuyZeniDialogParams*>(dialogParams);
    if (!params) engine::Log::Error("BuyZeniDialog was shown without BuyZeniDialogParams; it shows no amount");
    Write(LBL_ZENI, params ? fmt::format("x{0}", params->zeni) : std::string());
}

void BuyZeniDialog::OnOK() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide(this);
}
