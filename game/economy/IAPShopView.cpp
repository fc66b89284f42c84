/*
 * Runs the exchange screen, which trades diamonds for zeni and zeni for boosters. Balances are not
 * kept here: they are read from DataManager and BoosterStock whenever the labels and buttons are
 * redrawn. Each purchase checks the balance, changes the profile, then redraws what depends on it,
 * including the separate coin panel. Entering the view lowers the curtain that leaving a view may
 * have raised.
 */
#include "game/economy/IAPShopView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/economy/BuyZeniDialogParams.h"
#include "game/economy/ShopController.h"
#include "game/economy/ShopCurtain.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/MessageDialogParams.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Clickable;
using ViewParts::Show;
using ViewParts::Write;

namespace {

// The coin panel is a separate component that may not exist; then there is nothing to update and
// the purchase still stands.
void UpdateCoinPanel() {
    if (ShopController* panel = ShopController::shopController.Get()) panel->updatecoin();
}

}  // namespace

void IAPShopView::Setup(const ViewParams*) {
    Write(txt_bar, kTitle);
    Refresh();
    for (const auto& button : hide_btn) Show(button, false);
}

void IAPShopView::Refresh() {
    Write(LBL_DIAMOND, std::to_string(DataManager::I()->diamond()));
    CheckCoin();
    ChecktxtBooter();
}

bool IAPShopView::PreWalkIn() { return View::PreWalkIn(); }

// The balances are read again here because they may have changed since Setup.
void IAPShopView::WalkedIn() {
    ShopCurtain::Lower();
    Refresh();
    UpdateCoinPanel();
}

void IAPShopView::WalkedOut() {}

// Enabling the view puts it back on the offers page, whichever page was open before.
void IAPShopView::OnEnable() {
    ShowListIAP(0);
    CheckCoin();
    ChecktxtBooter();
}

void IAPShopView::ShowListIAP(int NUM) {
    // Any other number leaves the current page as it is.
    if (NUM != 0 && NUM != 1) return;
    const bool boosters = NUM == 1;
    // Page and marker objects are switched in opposite pairs, so exactly one page is left showing.
    Show(ListBooter, boosters);
    Show(Btn_ListBooter, boosters);
    Show(ListShop, !boosters);
    Show(Btn_ListShop, !boosters);
    CheckCoin();
    ChecktxtBooter();
}

void IAPShopView::CheckCoin() {
    // The price is the same for every booster, so one comparison decides all the buttons; holding
    // exactly the price is enough.
    const bool affordable = DataManager::I()->zeni() >= BoosterStock::kPrice;
    for (const auto& button : BTNinBooter) {
        Clickable(button, affordable);
    }
}

void IAPShopView::ChecktxtBooter() {
    for (int i = 0; i < BoosterStock::kKinds; ++i) {
        // A slot without a label is skipped, and the remaining counts are still written.
        if (engine::Text* label = txtBooter[static_cast<size_t>(i)].Get()) {
            label->SetText(std::to_string(BoosterStock::Stock(i)));
        }
    }
}

void IAPShopView::BuyBooter(int num) {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    if (num < 0 || num >= BoosterStock::kKinds) return;
    // The buttons are off below the price; a press that still arrives buys nothing.
    if (DataManager::I()->zeni() < BoosterStock::kPrice) {
        // The buttons were out of step with the balance if this is reached, so they are set again.
        CheckCoin();
        return;
    }
    // The stock and the profile live in the same preferences file: the profile's save stores both
    // at once, so a purchase is never half kept.
    BoosterStock::AddStock(num, 1, false);
    // This comes after the stock change, because it is the profile's save that stores both.
    DataManager::I()->SpendZeni(BoosterStock::kPrice);
    UpdateCoinPanel();
    ChecktxtBooter();
    // The purchase may have taken the balance below the price, which must turn the buttons off.
    CheckCoin();
}

void IAPShopView::OnBuyZeni0() { OnBuyZeniResult(kSmallPackDiamonds, kSmallPackZeni); }

void IAPShopView::OnBuyZenie1() { OnBuyZeniResult(kLargePackDiamonds, kLargePackZeni); }

// Both packs end up here with their own price and reward. For the small pack, 39 diamonds bring up
// the message and change nothing, while 40 are enough and give 100 zeni.
void IAPShopView::OnBuyZeniResult(int diamondPrice, int zenieReward) {
    DataManager* profile = DataManager::I();
    if (profile->diamond() < diamondPrice) {
        DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams{kNotEnough});
        return;
    }
    profile->ExchangeDiamondsForZeni(diamondPrice, zenieReward);
    ViewManager::RefreshView();
    UpdateCoinPanel();
    CheckCoin();
    DialogManager::Show(DialogIndex::BuyZeniDialog, BuyZeniDialogParams{zenieReward});
}

void IAPShopView::OnBack() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    if (engine::PlayerPrefs::GetInt(ViewManager::kLevelStoryKey, 0) == 1) {
        // The story's level map lies behind the empty view.
        ViewManager::SwitchView(ViewIndex::EmptyView);
        return;
    }
    // The switch is handed over as a callback so that it happens behind the raised curtain.
    ShopCurtain::Raise([] { ViewManager::SwitchPrevious(nullptr, nullptr); });
}
