/*
 * Lets the player arm boosters before a fight and keeps stock, armed flags, profile counts and
 * widgets in step. Setup clears what an earlier fight left. A button press goes through Toggle,
 * which encodes the request in temp, and BTN_GetBooter carries it out. OnNext leaves counts and
 * flags standing for the fight, while OnBack refunds the stock before clearing the counts.
 */
#include "game/economy/BoosterDialog.h"

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/match/GameManager.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Clickable;

namespace {

constexpr int kAdvertChances = 3;  // one draw in this many may show the forced advert

}  // namespace

void BoosterDialog::Start() {
    if (!boosterDialog) boosterDialog = this;
}

void BoosterDialog::Setup(const DialogParams*) {
    // The selection screens reach it right after showing it, before it has started.
    if (!boosterDialog) boosterDialog = this;
    RESETBoost();
    mUsed.fill(false);
    UpdateUI();
    // RESETBoost clears just the profile counts, so the lamps and the stored armed flags are
    // cleared here.
    for (int i = 0; i < BoosterStock::kKinds; ++i) {
        SetLamp(i, false);
        BoosterStock::SetArmed(i, false);
    }
}

void BoosterDialog::RESETBoost() {
    for (int i = 0; i < BoosterStock::kKinds; ++i) BoosterStock::SetProfileCount(i, 0);
    DataManager::I()->SaveGameData();
    UpdateUI();
}

void BoosterDialog::UpdateUI() {
    CheckNumBooter();
    for (int i = 0; i < BoosterStock::kKinds; ++i) {
        if (engine::Text* label = QUANTILY[static_cast<size_t>(i)].Get()) {
            label->SetText(std::to_string(BoosterStock::Stock(i)));
        }
    }
    StatusUseBooter();
}

void BoosterDialog::CheckNumBooter() {
    for (int i = 0; i < BoosterStock::kKinds; ++i) {
        if (engine::Button* button = Btn_Booter[static_cast<size_t>(i)].Get()) {
            button->SetInteractable(BoosterStock::Stock(i) > 0);
        }
    }
}

void BoosterDialog::StatusUseBooter() {
    for (int i = 0; i < BoosterStock::kKinds; ++i) {
        if (engine::Text* label = TxTBtn[static_cast<size_t>(i)].Get()) {
            label->SetText(BoosterStock::ProfileCount(i) > 0 ? kUsed : kUse);
        }
    }
}

void BoosterDialog::SetLamp(int kind, bool lit) {
    Clickable(IconBooter[static_cast<size_t>(kind)], lit);
}

void BoosterDialog::Toggle(int kind) {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    // The profile count decides the direction: health (1) with count 0 gives 1, arm; with count 1
    // it gives 4, disarm.
    temp = BoosterStock::ProfileCount(kind) > 0 ? kind + BoosterStock::kKinds : kind;
    BTN_GetBooter();
}

void BoosterDialog::BTNpower() { Toggle(0); }
void BoosterDialog::BTNHP() { Toggle(1); }
void BoosterDialog::BTNKI() { Toggle(2); }

void BoosterDialog::BTN_GetBooter() {
    const bool arm = temp < BoosterStock::kKinds;
    const int kind = arm ? temp : temp - BoosterStock::kKinds;
    // temp is public, so a value outside 0 to 5 is dropped before it can index the arrays; 6, for
    // instance, would give kind 3.
    if (kind < 0 || kind >= BoosterStock::kKinds) return;
    if (arm) {
        // Nothing in stock, nothing to arm (the toggle is off then; a stray press changes nothing).
        if (BoosterStock::Stock(kind) <= 0) return;
        // Not saved yet: SetArmed below saves the preferences once both stock and flag have
        // changed.
        BoosterStock::AddStock(kind, -1, false);
        BoosterStock::SetProfileCount(kind, BoosterStock::ProfileCount(kind) + 1);
        BoosterStock::SetArmed(kind, true);
    } else {
        BoosterStock::AddStock(kind, 1, false);
        BoosterStock::SetProfileCount(kind, BoosterStock::ProfileCount(kind) - 1);
        BoosterStock::SetArmed(kind, false);
    }
    mUsed[static_cast<size_t>(kind)] = arm;
    SetLamp(kind, arm);
    // Refreshes the labels without CheckNumBooter. Arming the last booster brings the stock to 0,
    // and that check would switch off the very toggle needed to disarm it.
    for (int i = 0; i < BoosterStock::kKinds; ++i) {
        if (engine::Text* label = QUANTILY[static_cast<size_t>(i)].Get()) {
            label->SetText(std::to_string(BoosterStock::Stock(i)));
        }
    }
    StatusUseBooter();
    // Stock, flag and profile count reach the disk together.
    DataManager::I()->SaveGameData();
}

void BoosterDialog::OnNext() {
    for (const auto& button : Btn_Booter) {
        Clickable(button, true);
    }
    AudioManager::I()->PlaySound(MenuSoundIndex::GO);
    GameManager::I()->OnPlay();
    DialogManager::Hide(this);
    engine::PlayerPrefs::SetInt(kAdvertCounterKey, numbershowAds + 1);
    engine::PlayerPrefs::Save();
    numbershowAds += 2;
    // The draw is made only once the counter is high enough, and readiness is asked only after a
    // winning draw.
    if (engine::PlayerPrefs::GetInt(kAdvertCounterKey, 0) >= kFightsBeforeAdverts &&
        engine::Random::Range(0, kAdvertChances) == 1 && engine::Services::Adverts().IsInterstitialReady()) {
        engine::Services::Adverts().ShowInterstitial();
        // The next start then stores 1, below the threshold again.
        numbershowAds = 0;
    }
}

void BoosterDialog::OnBack() {
    for (int i = 0; i < BoosterStock::kKinds; ++i) {
        // Must run before RESETBoost, which zeroes the counts that tell which boosters are owed
        // back.
        if (BoosterStock::ProfileCount(i) > 0) BoosterStock::AddStock(i, 1, false);
    }
    RESETBoost();
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide(this);
}
