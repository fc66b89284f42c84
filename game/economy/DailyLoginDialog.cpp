/*
 * Each Setup pays the bonus before it writes the message and calls RefreshView, so the views
 * refresh with the new balance; OnOK only clicks and closes.
 */
#include "game/economy/DailyLoginDialog.h"

#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"

void DailyLoginDialog::Setup(const DialogParams*) {
    DataManager::I()->AddZeni(kBonus);
    if (msg) msg->SetText("Welcome back! Here are " + std::to_string(kBonus) + " zeni.");
    ViewManager::RefreshView();
}

void DailyLoginDialog::OnOK() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide(this);
}

