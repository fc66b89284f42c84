/*
 * Fills a dialog with the moves of one of the two fighters. Opening it and switching sides both go
 * through Fill, which reads the fighter's current form and rewrites the title, the rows and the
 * scroll area, so nothing from the other side remains.
 */
#include "game/match/MoveListView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/combat/BaseCharacter.h"
#include "game/match/InGameManager.h"
#include "game/match/MoveList.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Write;

void MoveListView::Setup(const DialogParams*) {
    opponent_ = false;
    // Remembered at opening: a list opened while time runs leaves this false, and Update then
    // never closes it.
    overStoppedFight_ = engine::Time::timeScale() == 0.0f;
    Fill();
}

void MoveListView::Update() {
    // Waits until this is the top dialog, so one lying over it is not disturbed; the flag stays
    // set and the test repeats next frame.
    if (overStoppedFight_ && engine::Time::timeScale() != 0.0f && DialogManager::TopDialog() == this) {
        overStoppedFight_ = false;
        DialogManager::Hide(this);
    }
}

void MoveListView::OnSwitch() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    opponent_ = !opponent_;
    Fill();
}

void MoveListView::OnClose() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    DialogManager::Hide(this);
}

void MoveListView::Fill() {
    InGameManager* battle = InGameManager::Current();
    // Outside a battle, or with the fighter gone, the list stays empty under a plain "YOU" or
    // "OPPONENT" title.
    const BaseCharacter* fighter = battle ? (opponent_ ? battle->npcP2 : battle->playerP1).Get() : nullptr;
    std::vector<MoveList::Move> moves;
    std::string who = opponent_ ? "OPPONENT" : "YOU";
    if (fighter && !fighter->levelPowerInfo.empty()) {
        const CharacterInfo& form = fighter->currentPowerData();
        moves = MoveList::Of(form);
        who = form.fighterName + (opponent_ ? " (OPPONENT)" : " (YOU)");
    }
    Write(title, "MOVE LIST: " + who);
    Write(switchCaption, opponent_ ? "YOUR MOVES" : "OPPONENT'S MOVES");
    shown_ = 0;
    // Walks the rows rather than the moves: spare rows are hidden, and moves beyond the last row
    // are not shown.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const bool used = i < moves.size();
        ViewParts::Show(row.root, used);
        if (!used) continue;
        const MoveList::Move& move = moves[i];
        Write(row.name, move.name);
        Write(row.input, move.input);
        Write(row.damage, move.damage > 0 ? std::to_string(move.damage) : "-");
        Write(row.ki, std::to_string(move.kiCost));
        Write(row.beats, move.beats);
        ++shown_;
    }
    if (engine::ScrollRect* list = scroll.Get()) {
        if (engine::RectTransform* content = list->content()) {
            // Only the height changes: nine rows of 40 units make 360.
            content->SetSizeDelta({content->sizeDelta().x, rowHeight * static_cast<float>(shown_)});
        }
        list->SetNormalizedPosition(0.0f);
    }
    if (engine::Scrollbar* b = bar.Get()) {
        // With 6 visible of 9 shown the handle takes two thirds of the bar; when everything fits
        // it is full size and the bar is hidden.
        const float share = shown_ > visibleRows ? static_cast<float>(visibleRows) / static_cast<float>(shown_) : 1.0f;
        b->SetSize(share);
        b->gameObject().SetActive(shown_ > visibleRows);
    }
    engine::Log::Infof("move list: {}, {} moves", who, shown_);
}
