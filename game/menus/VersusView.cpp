/*
 * Runs a two-stage fighter choice whose result is the pair of slots in GameManager, player and
 * npc. Two flags name a side: p1Choose decides which one OnChooseFighter fills, chooserandom which
 * one the roulette fills. NPCRandom keeps the roulette loops alive, and clearing it freezes the
 * last slots drawn. A black widget records that its side is still random, and the confirm and back
 * steps read that colour to decide between showing the fighter again and restarting the roulette.
 * The flags therefore have to be set before OnChooseFighter or RandomNpc is called.
 */
#include "game/menus/VersusView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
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

using ViewParts::Show;
using ViewParts::Write;

namespace {

// A slot without a fighter record counts as not owned, so the roulette skips it.
bool Owned(int slot) {
    const ConfigFighterRecord* record = ConfigDataManager::FighterAt(slot);
    return record && DataManager::I()->IsUnlockCharacter(record->name);
}

// A missing widget counts as not black, so its side is treated as holding a chosen fighter.
bool IsBlack(const engine::Ref<FighterWidget>& widget) {
    const FighterWidget* w = widget.Get();
    return w && w->isBlack();
}

}  // namespace

void VersusView::Makecontrol(VersusView* view) {
    // A view that is still registered is kept; a later one takes the place only once the reference
    // is null.
    if (!versusView) versusView = view;
}

void VersusView::ShowRandomLock(bool locked) {
    Show(LOCKRANDOM, locked);
    Show(UNLOCKRANDOM, !locked);
}

void VersusView::Setup(const ViewParams* /*viewParams*/) {
    chooserandom = true;
    DataManager* data = DataManager::I();
    temp_coin = data->zeni();
    Makecontrol(this);
    // Has to precede StartStages: in training OnChooseFighter runs from there, and it stores the
    // player's fighter only while this is set.
    choose = true;
    ShowBalance(data->zeni());
    Write(txt_bar, GameManager::I()->gameMode == GameMode::TRANING ? "TRAINING" : "VERSUS");
    if (fighterList.empty()) InitFighterList();
    CheckUnlockData();
    trial_temp = 0;
    bltry = false;
    ViewManager::SetTRYCHARACTER(0);
    Show(LOCKRANDOM, true);
    Show(UNLOCKRANDOM, true);
    NPCRandom = false;
    StartStages();
    // In versus, StartStages has just turned both widgets black. They stay white until RandomNpc
    // runs again, as it does when WalkedIn restarts the stages.
    for (const auto* widget : {&P1Image, &P2Image}) {
        if (FighterWidget* w = widget->Get()) w->SetColor(engine::Color::White());
    }
}

void VersusView::StartStages() {
    DataManager* data = DataManager::I();
    engine::GameObject* random = BtnRandom ? &BtnRandom->gameObject() : nullptr;
    if (GameManager::I()->gameMode == GameMode::TRANING) {
        // The training dummy: the second fighter of the roster, or the first when the player
        // trains with that one.
        p1Choose = false;
        OnChooseFighter(data->saveData.lastHeroChoose() == 0 ? 1 : 0);
        p1Choose = true;
        // The player goes second so that p1Choose ends true and the highlight and currentIndex
        // rest on the player's fighter rather than the dummy.
        OnChooseFighter(data->saveData.lastHeroChoose());
        if (random) random->SetActive(false);
    } else {
        if (random) random->SetActive(true);
        p1Choose = true;
        RandomNpc();
        chooserandom = false;
        RandomNpc();
        // RandomNpc has run once for each side. Setting this back to true points later draws of
        // any running loop at the player, whose turn is first.
        chooserandom = true;
    }
}

void VersusView::WalkedIn() {
    ResetData();
    MenuLinks::LowerCurtain();
}

// StartStages leaves p1Choose true in both modes, which matches the confirm button shown here.
void VersusView::ResetData() {
    StartStages();
    Show(P1DoneBtn, true);
    Show(P2DoneBtn, false);
}

// Puts a concrete fighter on the side whose turn it is and ends with the random lock shown. A slot
// without a record returns before anything changes. The roulette is not stopped here, so callers
// that replace a random side clear NPCRandom themselves.
void VersusView::OnChooseFighter(int i) {
    const ConfigFighterRecord* record = ConfigDataManager::FighterAt(i);
    if (!record) return;
    GameManager* rules = GameManager::I();
    DataManager* data = DataManager::I();
    if (p1Choose) {
        rules->player = i;
        if (FighterWidget* w = P1Image.Get()) {
            w->SetFighter(i);
            w->SetColor(engine::Color::White());
        }
        if (choose) {
            data->saveData.SetLastHeroChoose(i);
            data->SaveGameData();
        }
        SetTrialFlag(i);
        Write(namePlayer, record->DisplayName());
    } else {
        rules->npc = i;
        if (FighterWidget* w = P2Image.Get()) {
            w->SetFighter(i);
            w->SetColor(engine::Color::White());
        }
        // Slot 0 never counts as a try, because 0 in temptry also means that none is set. With
        // temptry 3, choosing slot 3 passes 1 and choosing slot 2 passes 0.
        ViewManager::SetTRYCHARACTER1((i != 0 && i == temptry) ? 1 : 0);
        Write(nameEnemy, record->DisplayName());
    }
    Highlight(i);
    currentIndex = i;
    ShowRandomLock(true);
}

void VersusView::OnOwnedTile(int p) {
    choose = true;
    AudioManager::I()->PlaySound(MenuSoundIndex::SELECT_CHARACTER);
    // A fighter tapped ends the roulette of its side, so the fighter shown is the one that plays.
    NPCRandom = false;
    OnChooseFighter(p);
    DataManager* data = DataManager::I();
    if (p1Choose) currentIndex = data->saveData.lastHeroChoose();
    data->saveData.SetLastHeroChoose(p);
    data->SaveGameData();
    tempindex = p;
}

// A locked fighter can be picked only while it is the one on trial. With trial_temp 7, a tap on 7
// selects it and a tap on 4 leads to the unlock question.
void VersusView::OnLockedTile(int p) {
    if (trial_temp == p) {
        NPCRandom = false;
        OnChooseFighter(p);
        AudioManager::I()->PlaySound(MenuSoundIndex::SELECT_CHARACTER);
        return;
    }
    AskUnlock(p, GameMode::VERSUS);
}

void VersusView::RandomNpc() {
    if (CharacterItem* tile = Tile(currentIndex)) tile->SetChoosed(false);
    ShowRandomLock(false);
    // Set before the loop starts, since the loop ends at its first check after a frame if this is
    // false.
    NPCRandom = true;
    FighterWidget* widget = (chooserandom ? P1Image : P2Image).Get();
    if (widget) {
        widget->SetFighter(kPlaceholderSlot);
        widget->SetColor(engine::Color::Black());
    }
    Write(chooserandom ? namePlayer : nameEnemy, kRandomName);
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    StartSequence(Random01s());
}

engine::Sequence VersusView::Random01s() {
    // The roulette: an owned fighter drawn every frame into the side chooserandom names at the
    // time of the draw, until a side is chosen.
    while (true) {
        const int slot = engine::Random::Range(0, kRouletteSlots);
        // A draw that is not owned leaves the side's previous slot in place for this frame.
        if (Owned(slot)) {
            if (chooserandom) {
                GameManager::I()->player = slot;
            } else {
                GameManager::I()->npc = slot;
            }
        }
        co_await engine::NextFrame{};
        // Tested straight after the wait, before another draw, so a slot written by a tap that
        // cleared the flag is not overwritten.
        if (!NPCRandom) co_return;
    }
}

void VersusView::OnP1ChooseDone() {
    Show(P1DoneBtn, false);
    Show(P2DoneBtn, true);
    p1Choose = false;
    indexNPC = GameManager::I()->npc;
    AudioManager::I()->PlaySound(MenuSoundIndex::GO);
    // From here a running loop draws for the opponent, so a random player keeps the last slot
    // drawn.
    chooserandom = false;
    ShowRandomLock(true);
    // The opponent's turn: the focus goes to the opponent shown, else stays on the player's pick.
    if (!IsBlack(P2Image)) {
        OnChooseFighter(GameManager::I()->npc);
        FocusTile(GameManager::I()->npc);
    } else {
        RandomNpc();
        FocusTile(GameManager::I()->player);
    }
}

void VersusView::OnP2ChooseDone() {
    trial_temp = 0;
    currentIndex = DataManager::I()->saveData.lastHeroChoose();
    AudioManager::I()->PlaySound(MenuSoundIndex::GO);
    // Whatever the roulettes hold now is the match.
    NPCRandom = false;
    // Started at once: nothing may change the fighters while the battle loads.
    if (StartMatch()) return;
    // The match did not start, so the opponent's stage is restored. NPCRandom was cleared above,
    // which means a side that is still black needs a new loop.
    if (!IsBlack(P2Image)) {
        OnChooseFighter(GameManager::I()->npc);
    } else {
        chooserandom = false;
        RandomNpc();
    }
}

// Steps back one stage: from the opponent's turn to the player's, and from the player's turn out
// to the mode selection.
void VersusView::OnBack() {
    if (showUnlockTrialButton) showUnlockTrialButton();
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    if (p1Choose) {
        // The curtain callback may run after this view is gone. The reference then resolves to
        // null and only the view switch takes place.
        engine::Ref<VersusView> self(this);
        MenuLinks::Curtain([self] {
            if (VersusView* v = self.Get()) {
                v->temptry = 0;
                v->trial_temp = 0;
                v->bltry = false;
            }
            ViewManager::SwitchView(ViewIndex::SelectModeView);
        });
        return;
    }
    Show(P1DoneBtn, true);
    Show(P2DoneBtn, false);
    p1Choose = true;
    ShowRandomLock(true);
    // Stops the opponent's roulette; RandomNpc sets the flag again below if the player's side is
    // still random.
    NPCRandom = false;
    if (IsBlack(P1Image)) {
        chooserandom = true;
        RandomNpc();
    } else {
        OnChooseFighter(GameManager::I()->player);
    }
    chooserandom = true;
    FocusTile(GameManager::I()->player);
}

// Leaves the focus where it is when the slot has no tile or its button cannot be used at the
// moment.
void VersusView::FocusTile(int slot) {
    CharacterItem* tile = Tile(slot);
    engine::Button* button = tile ? tile->BTN_CHOOSE.Get() : nullptr;
    if (button && button->isActiveAndEnabled() && button->IsInteractable()) engine::FocusNavigator::Focus(button);
}
