/*
 * Runs the roster that the fighter-selection screens share. InitFighterList builds the tiles, and
 * CheckUnlockData paints them and wires their clicks to the derived screen's OnOwnedTile or
 * OnLockedTile. AskUnlock opens the unlock dialog and keeps the slot in temptry, which SetTry
 * reads later, so AskUnlock has to come first. SetTry opens that fighter on trial without saving
 * it as owned, while updatecharacter saves the given fighter as the chosen one and repaints the
 * roster.
 */
#include "game/menus/FighterSelectView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/core/GlobalGUI.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/CurrencyType.h"
#include "game/match/GameManager.h"
#include "game/menus/CharacterItem.h"
#include "game/menus/MenuLinks.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Write;

// Appends to fighterList without clearing it, so a second call would add a second set of tiles.
void FighterSelectView::InitFighterList() {
    const auto& table = ConfigDataManager::configFighter;
    engine::RectTransform* content = fighterListContent.Get();
    if (!table || !content || !characterItem) return;
    const float cell = tileSize * kTileScale + tileGap;
    int index = 0;
    for (const ConfigFighterRecord& record : table->records) {
        // A skipped record takes no grid place, as index does not advance. CheckUnlockData pairs
        // tile p with record p, so the skipped records have to stand behind all shown ones in the
        // table.
        if (record.price_type == CurrencyType::COMMING_SOON) continue;
        engine::GameObject* tile = engine::Instantiate(*characterItem, content);
        if (!tile) continue;
        tile->transform().SetLocalScale(glm::vec3(kTileScale));
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&tile->transform())) {
            rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            rect->SetSizeDelta({tileSize, tileSize});
            const int col = index % gridColumns;
            const int row = index / gridColumns;
            // Offsets run from the top-left anchor, with y negative downwards. With the default
            // sizes a cell is 100 * 1.1 + 14 = 124, so column 2 of row 1 gets x = 7 + 124 * 2.5 =
            // 317 and y = -(7 + 124 * 1.5) = -193.
            rect->SetAnchoredPosition({tileGap * 0.5f + cell * (static_cast<float>(col) + 0.5f),
                                       -(tileGap * 0.5f + cell * (static_cast<float>(row) + 0.5f))});
        }
        fighterList.emplace_back(tile->GetComponent<CharacterItem>());
        ++index;
    }
    // Rounds up so that a part-filled last row counts: 37 tiles in 9 columns give 45 / 9 = 5 rows.
    const int rows = (index + gridColumns - 1) / gridColumns;
    content->SetSizeDelta({content->sizeDelta().x, cell * static_cast<float>(rows)});
}

CharacterItem* FighterSelectView::Tile(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(fighterList.size())) return nullptr;
    return fighterList[static_cast<size_t>(slot)].Get();
}

void FighterSelectView::CheckUnlockData() {
    const auto& table = ConfigDataManager::configFighter;
    DataManager* data = DataManager::I();
    for (int p = 0; p < static_cast<int>(fighterList.size()); ++p) {
        CharacterItem* tile = Tile(p);
        if (!tile) continue;
        engine::Button* button = tile->BTN_CHOOSE.Get();
        // This method runs again after each unlock, so the old listener must go first, or one
        // click would call the handlers several times.
        if (button) button->onClick().RemoveAllListeners();
        tile->SetChoosed(false);
        if (table && p < static_cast<int>(table->records.size())) {
            const ConfigFighterRecord& record = table->records[static_cast<size_t>(p)];
            // The listeners hold this handle and test it when clicked, instead of keeping a bare
            // this.
            engine::Ref<FighterSelectView> self(this);
            if (button) button->SetInteractable(true);
            if (data->IsUnlockCharacter(record.name)) {
                tile->ShowData(record.image, true, -1);
                if (button) button->onClick().AddListener([self, p] {
                    if (self) self->OnOwnedTile(p);
                });
            } else {
                // A saved choice that points to a locked fighter falls back to slot 0 and is saved
                // at once.
                if (data->saveData.lastHeroChoose() == p) {
                    data->saveData.SetLastHeroChoose(0);
                    data->SaveGameData();
                }
                tile->ShowData(record.image, false, p);
                tile->trial_show(p);
                if (button) button->onClick().AddListener([self, p] {
                    if (self) self->OnLockedTile(p);
                });
            }
        } else {
            // Reached for a tile past the end of the table, or for each tile when there is no
            // table: it is blacked out and cannot be clicked.
            if (engine::Image* avatar = tile->IMG_AVATAR.Get()) avatar->SetColor(engine::Color::Black());
            if (engine::Image* bg = tile->IMG_BG.Get()) bg->SetMaterial(GlobalGUI::I()->GrayscaleMaterial);
            if (button) button->SetInteractable(false);
        }
    }
}

void FighterSelectView::checkhideitem(int num) {
    if (CharacterItem* tile = Tile(num)) tile->unlockitem();
}

// The running count is stopped first so that two do not write the label in turn. AnimationXCoin
// sets temp_coin only when it reaches the balance, so after a count cut short the next one starts
// from the earlier value.
void FighterSelectView::update_coin(int findex) {
    StopSequence(coins_);
    coins_ = StartSequence(AnimationXCoin(temp_coin));
    updatecharacter(findex);
}

engine::Sequence FighterSelectView::AnimationXCoin(int num1) {
    // Counts the balance down in steps to the new, smaller balance.
    while (true) {
        // From 1000 down to a balance of 950 the label shows 980 and 960; 940 would be too low, so
        // 950 is shown and the count ends. The balance is read anew at each step, and one that is
        // higher than the count ends it at once.
        num1 -= kCoinStep;
        const int zeni = DataManager::I()->zeni();
        if (num1 < zeni) {
            ShowBalance(zeni);
            temp_coin = zeni;
            co_return;
        }
        ShowBalance(num1);
        co_await engine::WaitSeconds(kCoinStepSeconds);
    }
}

void FighterSelectView::ShowBalance(int zeni) {
    Write(LBL_ZENIE, std::to_string(zeni));
}

// Call this before currentIndex changes, as it is used to find the tile to switch off.
// Highlighting the current slot again leaves it lit, because the switch-on comes second.
void FighterSelectView::Highlight(int slot) {
    if (CharacterItem* old = Tile(currentIndex)) old->SetChoosed(false);
    if (CharacterItem* tile = Tile(slot)) tile->SetChoosed(true);
}

// Slot 0 means no trial, so it gives 0 even when temptry is 0 as well.
void FighterSelectView::SetTrialFlag(int slot) {
    ViewManager::SetTRYCHARACTER((slot != 0 && slot == temptry) ? 1 : 0);
}

void FighterSelectView::TrialHideFirstTiles() {
    for (int i = 0; i < CharacterItem::kTrialSlots; ++i) {
        if (CharacterItem* tile = Tile(i)) tile->trial_hide();
    }
}

void FighterSelectView::AskUnlock(int slot, GameMode mode) {
    temptry = slot;
    ViewManager::Setlockchar(slot);
    AudioManager::I()->PlaySound(MenuSoundIndex::SELECT_CHARACTER);
    MenuLinks::OpenDialog(DialogIndex::BuyACharacterDialog, "Unlocking fighters", [mode] {
        if (unlockDialogShown) unlockDialogShown(mode);
    });
}

bool FighterSelectView::StartMatch() {
    if (GameManager::I()->gameMode == GameMode::TRANING || !DialogManager::HasDialog(DialogIndex::BoosterDialog)) {
        GameManager::I()->OnPlay();
        return true;
    }
    DialogManager::Show(DialogIndex::BoosterDialog);
    if (resetBoosters) resetBoosters();
    return false;
}

void FighterSelectView::SetTry() {
    TrialHideFirstTiles();
    // Taken before OnChooseFighter runs, so tempindex holds the choice from before the trial even
    // if the screen's override saves the new one.
    tempindex = DataManager::I()->saveData.lastHeroChoose();
    StopRoulette();
    OnChooseFighter(temptry);
    bltry = true;
    TrialSlot() = temptry;
    checkhideitem(temptry);
}

// The fighter must already be unlocked in the save: CheckUnlockData resets the saved choice to 0
// when it finds that fighter locked.
void FighterSelectView::updatecharacter(int num) {
    DataManager* data = DataManager::I();
    data->saveData.SetLastHeroChoose(num);
    data->SaveGameData();
    CheckUnlockData();
    StopRoulette();
    OnChooseFighter(num);
    // CheckUnlockData has just put the locks and trial markers back, so a trial in progress needs
    // its tile opened and the markers hidden again.
    if (bltry) {
        checkhideitem(TrialSlot());
        if (temptry != 0) TrialHideFirstTiles();
    }
    bltry = false;
}
