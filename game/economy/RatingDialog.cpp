#include "game/economy/RatingDialog.h"

#include "engine/services/Services.h"
#include "game/audio/AudioManager.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"

void RatingDialog::Setup(const DialogParams*) {}

void RatingDialog::OnYes() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide(this);
    DataManager* profile = DataManager::I();
    // The thanks is given once: a second yes opens the store page and nothing more.
    if (profile->saveData.ratingCounter() != kRated) {
        profile->saveData.SetRatingCounter(kRated);
        profile->AddDiamond(kThanksDiamonds);
    }
    profile->SaveGameData();
    engine::Services::Device().OpenStorePage();  // the device logs what came of it
    if (OnYesButton) OnYesButton();
}

void RatingDialog::OnNo() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide(this);
    if (OnNoButton) OnNoButton();
}

