/*
 * Connects the menus to the economy screens through static callbacks, so the menus need not know
 * these classes. Calls run both ways: menu events reach the shop, quest, gift and dialog code,
 * while ShopSelectionLink carries trial, coin and unlock updates back to a fighter selection
 * screen. The handlers capture nothing and look up their screen when called, so Install can run
 * before the screens exist. A missing screen turns the call into a no-op or a neutral answer.
 */
#include "game/economy/EconomyMenuHooks.h"

#include "game/economy/BoosterDialog.h"
#include "game/economy/BuyACharacterDialog.h"
#include "game/economy/DailyTaskMenu.h"
#include "game/economy/DailyTaskPanel.h"
#include "game/economy/DialyRewardDialog.h"
#include "game/economy/NoelGiftManager.h"
#include "game/economy/ShopSelectionLink.h"
#include "game/economy/ShopView.h"
#include "game/menus/ArcadeView.h"
#include "game/menus/FighterSelectView.h"
#include "game/menus/MenuView.h"
#include "game/menus/VersusView.h"
#include "engine/core/GameObject.h"
#include "game/save/DataManager.h"

namespace {

// The selection screen a mode picks its fighters on, when it is on show: the arcade screen for
// the story and survival, the versus screen for versus and training.
FighterSelectView* SelectionFor(GameMode mode) {
    FighterSelectView* view = nullptr;
    if (mode == GameMode::VERSUS || mode == GameMode::TRANING) {
        view = VersusView::versusView.Get();
    } else {
        view = ArcadeView::arcadeView.Get();
    }
    // A screen that exists but is hidden counts as absent, so updates do not reach a selection the
    // player is not on.
    return view && view->gameObject().activeInHierarchy() ? view : nullptr;
}

}  // namespace

void EconomyMenuHooks::Install() {
    // Each hook is a plain assignment, so installing again replaces the handler and does not add a
    // second one.
    MenuView::afterShopOpened = [] {
        if (ShopView* shop = ShopView::shopView.Get()) {
            shop->checkhideitem(DataManager::I()->saveData.lastHeroChoose());
            shop->CheckUnlockData();
        }
    };
    MenuView::afterQuestsShown = [] {
        if (DailyTaskPanel* panel = DailyTaskPanel::dailyTaskPanel.Get()) {
            // The same order as the panel's own refresh: setConpeteQuete has to follow the other
            // two, as it corrects what they show for claimed quests.
            panel->updatequests();
            panel->SetQuest();
            panel->setConpeteQuete();
        }
    };
    // Registering and Init are separate hooks so that the saves can be loaded between them, the
    // order PrepareSaveStore keeps.
    MenuView::seasonalGiftRegister = [] { NoelGiftManager::I().RegisterSaveData(); };
    MenuView::seasonalGiftInit = [] { NoelGiftManager::I().Init(); };
    MenuView::offerLoginReward = [] { DailyTaskMenu::OfferLoginReward(); };
    // A claim may have used up the last waiting day, so the menu checks its badge again once the
    // dialog closes.
    DialyRewardDialog::onClosed = [] {
        if (MenuView* menu = MenuView::menuView.Get()) menu->CheckDailyReward();
    };

    FighterSelectView::unlockDialogShown = [](GameMode mode) {
        if (BuyACharacterDialog* dialog = BuyACharacterDialog::buyACharacterDialog.Get()) dialog->SetGameMode(mode);
    };
    FighterSelectView::showUnlockTrialButton = [] {
        if (BuyACharacterDialog* dialog = BuyACharacterDialog::buyACharacterDialog.Get()) dialog->ShowTrialButton();
    };
    FighterSelectView::resetBoosters = [] {
        if (BoosterDialog* dialog = BoosterDialog::boosterDialog.Get()) dialog->RESETBoost();
    };

    // Reads the mark straight from the mode's screen, without SelectionFor, so a hidden screen
    // still answers; 0 when there is none.
    ShopSelectionLink::trialMark = [](GameMode mode) {
        if (mode == GameMode::VERSUS || mode == GameMode::TRANING) {
            const VersusView* view = VersusView::versusView.Get();
            return view ? view->trial_temp : 0;
        }
        const ArcadeView* view = ArcadeView::arcadeView.Get();
        return view ? view->TRIAL : 0;
    };
    // The result tells the caller whether a visible selection screen took the trial; false means
    // SetTry was not called.
    ShopSelectionLink::setTry = [](GameMode mode) {
        FighterSelectView* view = SelectionFor(mode);
        if (view) view->SetTry();
        return view != nullptr;
    };
    ShopSelectionLink::updateCoin = [](GameMode mode, int slot) {
        if (FighterSelectView* view = SelectionFor(mode)) view->update_coin(slot);
    };
    ShopSelectionLink::updateCharacter = [](GameMode mode, int slot) {
        if (FighterSelectView* view = SelectionFor(mode)) view->updatecharacter(slot);
    };
}
