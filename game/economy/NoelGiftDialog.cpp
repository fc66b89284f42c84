/*
 * Shows either the time left until the fighter's gift or the button that claims it. Setup picks
 * the state from the manager's remaining time, and a sequence rewrites the label until the time is
 * up, then changes to the claim state itself.
 */
#include "game/economy/NoelGiftDialog.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/data/CurrencyType.h"
#include "game/economy/NoelGiftManager.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;

std::string NoelGiftDialog::TimeToString(int time) {
    // Hours are not wrapped into days: 3661 gives "01:01:01" and 90000 gives "25:00:00".
    return fmt::format("{:02}:{:02}:{:02}", time / 3600, (time / 60) % 60, time % 60);
}

void NoelGiftDialog::Setup(const DialogParams*) {
    // A countdown left from an earlier showing would otherwise write to the same label as the new
    // one.
    StopSequence(cooldown_);
    // Truncation makes anything under a full second count as ready, which matches the 1.0 limit in
    // OnClaim.
    const int remain = static_cast<int>(NoelGiftManager::I().GetRemainTime());
    if (remain >= 1) {
        Show(OKButton, true);
        if (CooldownText) CooldownText->gameObject().SetActive(true);
        Show(ClaimButton, false);
        if (CooldownText) CooldownText->SetText("Cooldown: " + TimeToString(remain));
        cooldown_ = StartSequence(Cooldown(remain));
    } else {
        ShowClaim();
    }
}

void NoelGiftDialog::ShowClaim() {
    Show(OKButton, false);
    if (CooldownText) CooldownText->gameObject().SetActive(false);
    Show(ClaimButton, true);
}

engine::Sequence NoelGiftDialog::Cooldown(int remain) {
    while (remain >= 1) {
        if (CooldownText) CooldownText->SetText("Cooldown: " + TimeToString(remain));
        co_await engine::WaitSeconds(1.0f);
        // The time is read again instead of counted down by one, so late wake-ups do not add up.
        remain = static_cast<int>(NoelGiftManager::I().GetRemainTime());
    }
    ShowClaim();
}

void NoelGiftDialog::OnClaim() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    NoelGiftManager& gift = NoelGiftManager::I();
    // The claim button shows only once the day has come; a fighter owned is not added twice.
    if (gift.GetRemainTime() < 1.0 && !gift.IsClaimedGift()) {
        DataManager::I()->UnlockNewCharacter(CurrencyType::ADS, 0, NoelGiftManager::sNoelGiftFighter);
    }
    ViewManager::RefreshView();
    DialogManager::Hide(this);
}

void NoelGiftDialog::OnOK() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide(this);
}

