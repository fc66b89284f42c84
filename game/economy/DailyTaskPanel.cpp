/*
 * Draws the quest panel from QuestBook, which holds the counters and decides what may be claimed.
 * A refresh runs three passes whose order matters, since each one overrides part of what the pass
 * before it showed. A claim button goes through Reward, which updates only its own row and the
 * balance, then refreshes the view behind.
 */
#include "game/economy/DailyTaskPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/economy/QuestBook.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::At;
using ViewParts::Show;

void DailyTaskPanel::Start() {
    if (!dailyTaskPanel) dailyTaskPanel = this;
    Refresh();
}

void DailyTaskPanel::Setup(const DialogParams*) { Refresh(); }

void DailyTaskPanel::Refresh() {
    updatequests();
    SetQuest();
    setConpeteQuete();
    if (zenie) zenie->SetText(std::to_string(DataManager::I()->zeni()));
}

void DailyTaskPanel::updatequests() {
    for (int k = 0; k < QuestBook::kQuests; ++k) {
        // At guards each lookup, so a row without a text object is passed over and the others are
        // still filled.
        if (engine::Text* text = At(Quests, k)) {
            text->SetText("PROGRESS: " + std::to_string(QuestBook::Counter(k)) + "/" + std::to_string(QuestBook::kTarget));
        }
    }
}

void DailyTaskPanel::SetQuest() {
    for (int k = 0; k < QuestBook::kQuests; ++k) {
        // Every row goes back to "in progress" first, which clears what an earlier refresh left;
        // the second loop then swaps the marker for the claim button on claimable rows.
        Show(At(btn_Wait, k), true);
        Show(At(btn_Done, k), false);
        if (engine::Button* claim = At(btn_Complete, k)) claim->gameObject().SetActive(false);
    }
    for (int k = 0; k < QuestBook::kQuests; ++k) {
        if (!QuestBook::IsClaimable(k)) continue;
        if (engine::Button* claim = At(btn_Complete, k)) claim->gameObject().SetActive(true);
        Show(At(btn_Wait, k), false);
    }
}

void DailyTaskPanel::setConpeteQuete() {
    for (int k = 0; k < QuestBook::kQuests; ++k) {
        // A claimed quest has a counter of kClaimed or more, which would read wrongly as plain
        // progress, so ProgressText replaces the text from updatequests. This pass must come last,
        // because SetQuest hides the done marker on every row.
        if (QuestBook::Counter(k) < QuestBook::kClaimed) continue;
        Show(At(btn_Wait, k), false);
        if (engine::Text* text = At(Quests, k)) text->SetText(QuestBook::ProgressText(k));
        Show(At(btn_Done, k), true);
    }
}

void DailyTaskPanel::Reward(int quest) {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    // The button goes before the claim is tried. The wait marker needs no change here, as SetQuest
    // already hid it when the quest became claimable.
    if (engine::Button* claim = At(btn_Complete, quest)) claim->gameObject().SetActive(false);
    temp_coin = DataManager::I()->zeni();
    if (!QuestBook::Claim(quest)) return;  // a second press of the same claim pays nothing
    if (engine::Text* text = At(Quests, quest)) text->SetText(QuestBook::ProgressText(quest));
    Show(At(btn_Done, quest), true);
    if (zenie) zenie->SetText(std::to_string(DataManager::I()->zeni()));
    ViewManager::RefreshView();  // the menu behind counts its coins up
}

void DailyTaskPanel::OnClose() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide(this);
}

