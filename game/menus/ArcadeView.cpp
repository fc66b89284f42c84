/*
 * Runs the fighter choice screen for the current game mode. Setup fills the screen and selects the
 * last saved fighter; later selections also pass through OnChooseFighter, which updates the
 * portrait, name and highlight and keeps the slot in currentIndex. OnFight hands that slot to the
 * match rules. The choose flag decides whether a selection is also written to the save.
 */
#include "game/menus/ArcadeView.h"

#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/match/GameManager.h"
#include "game/menus/CharacterItem.h"
#include "game/menus/FighterWidget.h"
#include "game/menus/MenuLinks.h"
#include "game/save/DataManager.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Write;

namespace {

std::string ModeTitle() {
    switch (GameManager::I()->gameMode) {
        case GameMode::ARCADE: return "ARCADE";
        case GameMode::VERSUS: return "VERSUS";
        case GameMode::SURVIVAL: return "SURVIVAL";
        case GameMode::TRANING: return "TRAINING";  // the screen spells the mode out in full
    }
    return "";
}

}  // namespace

void ArcadeView::Makecontrol(ArcadeView* view) {
    if (!arcadeView) arcadeView = view;
}

void ArcadeView::Setup(const ViewParams* /*viewParams*/) {
    DataManager* data = DataManager::I();
    temp_coin = data->zeni();
    Makecontrol(this);
    // Has to be set before the OnChooseFighter call below, which reads it.
    choose = true;
    ShowBalance(data->zeni());
    Write(txt_bar, ModeTitle());
    // The tiles are built only while the list is empty, but their owned and locked looks are
    // refreshed on each Setup.
    if (fighterList.empty()) InitFighterList();
    CheckUnlockData();
    TRIAL = 0;
    OnChooseFighter(data->saveData.lastHeroChoose());
    ViewManager::SetTRYCHARACTER(0);
}

void ArcadeView::WalkedIn() {
    OnChooseFighter(DataManager::I()->saveData.lastHeroChoose());
    MenuLinks::LowerCurtain();
}

void ArcadeView::OnChooseFighter(int i) {
    const ConfigFighterRecord* record = ConfigDataManager::FighterAt(i);
    // A slot with no record changes nothing, so currentIndex keeps the last valid fighter.
    if (!record) return;
    if (FighterWidget* w = charImage.Get()) w->SetFighter(i);
    Write(namePlayer, record->DisplayName());
    DataManager* data = DataManager::I();
    // With choose false the fighter is shown and can be fought with, but the saved choice stays.
    if (choose) {
        data->saveData.SetLastHeroChoose(i);
        data->SaveGameData();
    }
    Highlight(i);
    currentIndex = i;
    SetTrialFlag(i);
}

void ArcadeView::OnOwnedTile(int p) {
    choose = true;
    AudioManager::I()->PlaySound(MenuSoundIndex::SELECT_CHARACTER);
    OnChooseFighter(p);
    DataManager* data = DataManager::I();
    tempindex = data->saveData.lastHeroChoose();
    data->saveData.SetLastHeroChoose(p);
    data->SaveGameData();
}

void ArcadeView::OnLockedTile(int p) {
    // A locked tile whose number equals TRIAL is selected without an unlock; the others go to
    // AskUnlock.
    if (TRIAL == p) {
        OnChooseFighter(p);
        return;
    }
    AskUnlock(p, GameMode::ARCADE);
}

void ArcadeView::OnFight() {
    temptry = 0;
    TRIAL = 0;
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    // The player must be set before StartMatch, so that the match begins with the fighter on
    // screen.
    GameManager::I()->player = currentIndex;
    StartMatch();
}

void ArcadeView::OnBack() {
    temptry = 0;
    TRIAL = 0;
    if (showUnlockTrialButton) showUnlockTrialButton();
    OnChooseFighter(tempindex);
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    MenuLinks::Curtain([] { ViewManager::SwitchView(ViewIndex::SelectModeView); });
}
