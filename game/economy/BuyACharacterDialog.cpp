/*
 * Offers one locked fighter for zeni, for watched adverts or for a trial fight, and carries out
 * the route the player picks. Setup reads the slot into fIndex, which the buttons and the advert
 * handler then use, so it has to run before them. A zeni purchase finishes inside OnPrice, while
 * both advert routes end later in RewardedAdCompletedHandler, where setbtn tells which of them the
 * advert was for. After an unlock, the selection screen of the match's mode is asked to refresh.
 */
#include "game/economy/BuyACharacterDialog.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/data/ConfigFighterRecord.h"
#include "game/economy/ShopFighterInfo.h"
#include "game/economy/ShopSelectionLink.h"
#include "game/match/GameManager.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/MessageDialogParams.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;
using ViewParts::Write;

namespace {

constexpr const char* kIntroFolder = "UI/Intro/";

// The selection screen asked to refresh is chosen by the match's mode, as it was opened from it.
GameMode RulesMode() { return GameManager::I()->gameMode; }

}  // namespace

void BuyACharacterDialog::Setup(const DialogParams*) {
    if (!buyACharacterDialog) buyACharacterDialog = this;
    fIndex = ViewManager::getlockchar();
    buy_character = ShopUnlockRoutes::PriceTexts();
    for (const auto& icon : ICON_PRICE) Show(icon, false);
    const ConfigFighterRecord* record = ShopFighterInfo::Record(fIndex);
    // A slot without a record gets no sprite and an empty name, so nothing of the fighter shown
    // before stays on the dialog.
    if (engine::Image* portrait = P1Image.Get()) {
        portrait->SetSprite(record ? engine::Resources::Load<engine::Sprite>(std::string(kIntroFolder) + record->image)
                                   : nullptr);
        portrait->SetPreserveAspect(true);
    }
    Write(txt_Name, record ? record->DisplayName() : std::string());
    if (ShopUnlockRoutes::IsZeniSlot(fIndex)) {
        Show(ICON_PRICE[0], true);
        Write(txt_Price, buy_character[static_cast<size_t>(fIndex)]);
        Write(INFO_BUY, kZeniInfo);
    } else if (ShopUnlockRoutes::IsAdvertSlot(fIndex)) {
        Show(ICON_PRICE[2], true);
        Write(txt_Price, ShopUnlockRoutes::WatchProgress(fIndex));
        Write(INFO_BUY, kAdvertInfo);
    } else {
        Write(txt_Price, "");
        Write(INFO_BUY, "");
    }
    // This has to follow the price texts: when a trial is offered it replaces INFO_BUY with the
    // trial line.
    ChooseButtons();
    const ShopFighterInfo::Stats stats = ShopFighterInfo::BaseStats(fIndex);
    Write(HP, stats.found ? "HP : " + stats.hp : std::string());
    Write(KI, stats.found ? "KI : " + stats.ki : std::string());
}

// One of the two buttons is shown and the other hidden: the trial while the slot allows one and
// the opener's mark is still 0, otherwise the purchase.
void BuyACharacterDialog::ChooseButtons() {
    if (fIndex >= ShopUnlockRoutes::kFirstSlotWithoutTrial || ShopSelectionLink::TrialMark(currentGameMode) != 0) {
        Show(btn_Try, false);
        Show(btn_buy, true);
        return;
    }
    Show(btn_Try, true);
    Show(btn_buy, false);
    Write(INFO_BUY, kTrialInfo);
}

void BuyACharacterDialog::SetGameMode(GameMode mode) {
    currentGameMode = mode;
    // A hidden dialog only stores the mode; Setup chooses the buttons from it later.
    if (gameObject().activeInHierarchy()) ChooseButtons();
}

void BuyACharacterDialog::ShowTrialButton() { Show(btn_Try, true); }

void BuyACharacterDialog::OnPrice() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    if (ShopUnlockRoutes::IsZeniSlot(fIndex)) {
        // A price text that yields no number buys nothing.
        if (const std::optional<int> price = ShopFighterInfo::ParsePrice(buy_character[static_cast<size_t>(fIndex)])) {
            UnlocFighterZENIE(fIndex, *price);
        }
    } else if (ShopUnlockRoutes::IsAdvertSlot(fIndex)) {
        // Set before the advert is shown, since the completion handler reads it to choose between
        // counting and trial.
        setbtn = 1;
        engine::IAdvertService& adverts = engine::Services::Adverts();
        if (adverts.IsRewardedReady()) adverts.ShowRewarded();
    }
}

void BuyACharacterDialog::OnTry() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    setbtn = 0;
    engine::IAdvertService& adverts = engine::Services::Adverts();
    if (adverts.IsRewardedReady()) adverts.ShowRewarded();
}

void BuyACharacterDialog::OnClose() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
}

void BuyACharacterDialog::Close() {
    // The dialog hides itself only while it is the current one, so a dialog opened over it is not
    // disturbed.
    if (DialogManager::CurrentDialog() == this && gameObject().activeInHierarchy()) DialogManager::Hide(this);
}

void BuyACharacterDialog::UnlocFighterZENIE(int fighterIndex, int PRICE) {
    // Closing comes before the balance check, so the not-enough message opens after this dialog
    // has been hidden.
    Close();
    const ConfigFighterRecord* record = ShopFighterInfo::Record(fighterIndex);
    if (!record) return;
    DataManager* profile = DataManager::I();
    // An owned fighter returns here, before any zeni is taken.
    if (profile->IsUnlockCharacter(record->name)) return;
    if (profile->zeni() < PRICE) {
        DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams{kNotEnough});
        return;
    }
    profile->UnlockNewCharacterZENIE(PRICE, record->name);
    Write(txt_Name, record->DisplayName());
    update_coin(fighterIndex);
}

// PRICE is the number of adverts watched and num the number required: 2 of 3 only rewrites the
// progress as "Watch 2/3", while 3 of 3 unlocks the fighter, makes it the last chosen one, saves
// and closes.
void BuyACharacterDialog::UnlocFighterADS(int fighterIndex, int PRICE, int num) {
    const ConfigFighterRecord* record = ShopFighterInfo::Record(fighterIndex);
    if (!record) return;
    if (PRICE >= num) {
        if (!DataManager::I()->IsUnlockCharacter(record->name)) DataManager::I()->UnlockNewCharacterADS(record->name);
        Write(txt_Name, record->DisplayName());
        DataManager::I()->saveData.SetLastHeroChoose(fighterIndex);
        DataManager::I()->SaveGameData();
        updatecharacter(fighterIndex);
        Close();
    } else {
        Write(txt_Price, "Watch " + std::to_string(PRICE) + "/" + std::to_string(num));
    }
}

void BuyACharacterDialog::update_coin(int fighterIndex) { ShopSelectionLink::UpdateCoin(RulesMode(), fighterIndex); }

void BuyACharacterDialog::updatecharacter(int num) { ShopSelectionLink::UpdateCharacter(RulesMode(), num); }

void BuyACharacterDialog::RewardedAdCompletedHandler() {
    if (setbtn == 1) {
        const ConfigFighterRecord* record = ShopFighterInfo::Record(fIndex);
        // An advert completed for a fighter already owned is not counted.
        if (!record || DataManager::I()->IsUnlockCharacter(record->name)) return;
        if (!ShopUnlockRoutes::CountWatched(fIndex)) return;
        UnlocFighterADS(fIndex, ShopUnlockRoutes::Watched(fIndex), ShopUnlockRoutes::Required(fIndex));
    } else if (setbtn == 0) {
        if (!ShopSelectionLink::SetTry(currentGameMode)) {
            // No selection screen to mark it: the fighter on trial is the coming fight's fighter.
            GameManager::I()->player = fIndex;
            ViewManager::SetTRYCHARACTER(1);
            engine::PlayerPrefs::Save();
        }
        Show(btn_Try, false);
        Close();
    }
}

void BuyACharacterDialog::OnEnable() {
    // Listening lasts only while the dialog is enabled, so an advert finished for another screen
    // does not reach a hidden dialog.
    advertListener_.Listen(*this, &BuyACharacterDialog::RewardedAdCompletedHandler);
}

void BuyACharacterDialog::OnDisable() {
    advertListener_.Stop();
}
