/*
 * Shows the advert count against the goal as text and as a bar, both from one clamped number: 45
 * watched gives "30/30" and a full bar, 15 gives "15/30" and 0.5.
 */
#include "game/economy/AchievementDialog.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"

void AchievementDialog::Setup(const DialogParams*) {
    const int watched = std::clamp(DataManager::I()->saveData.totalAdsWatched(), 0, kGoal);
    if (CurrentAdsWatched) CurrentAdsWatched->SetText(std::to_string(watched) + "/" + std::to_string(kGoal));
    if (ProgressBar) ProgressBar->SetFillAmount(static_cast<float>(watched) / static_cast<float>(kGoal));
}

void AchievementDialog::OnBack() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide(this);
}

