/*
 * Edits a copy of the training settings while the fight is stopped. Each option button changes a
 * copy of shown_ and passes it to Change, which puts it in force and rewrites the captions. Setup
 * and WalkOut are a pair: paused_ records that this panel stopped the clock, so only then does
 * closing start it again.
 */
#include "game/match/TrainingPanel.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/match/InGameManager.h"
#include "game/match/TrainingRoom.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Write;

void TrainingPanel::Setup(const DialogParams*) {
    shown_ = TrainingRoom::Current() ? TrainingRoom::Current()->settings() : TrainingSettings::Load();
    // A clock that already stands still was stopped by someone else. paused_ then stays as it was,
    // and WalkOut won't resume a fight this panel didn't pause.
    if (engine::Time::timeScale() != 0.0f) {
        engine::Time::SetTimeScale(0.0f);
        if (InGameManager* battle = InGameManager::Current()) battle->OnPause();
        paused_ = true;
    }
    Refresh();
}

void TrainingPanel::WalkIn() {
    BaseDialog::WalkIn();
    Refresh();
}

void TrainingPanel::WalkOut() {
    BaseDialog::WalkOut();
    if (!paused_) return;
    // Cleared first, so a second WalkOut without a new Setup does not call OnResume again.
    paused_ = false;
    engine::Time::SetTimeScale(1.0f);
    if (InGameManager* battle = InGameManager::Current()) battle->OnResume();
}

void TrainingPanel::Refresh() {
    Write(dummyCaption, shown_.DummyCaption());
    Write(aiRowCaption, "AI ROW: " + std::to_string(shown_.aiRow) +
                            (shown_.dummy == DummyBehaviour::Computer ? "" : " (COMPUTER ONLY)"));
    Write(playerKiCaption, std::string("INFINITE KI, YOU: ") + OnOff(shown_.playerInfiniteKi));
    Write(dummyKiCaption, std::string("INFINITE KI, DUMMY: ") + OnOff(shown_.dummyInfiniteKi));
    Write(boxesCaption, std::string("HIT BOXES: ") + OnOff(shown_.showBoxes));
}

void TrainingPanel::Change(const TrainingSettings& next) {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    shown_ = next;
    // The room saves the settings itself in Apply; without a room they are saved here and take
    // effect when one next loads them.
    if (TrainingRoom* room = TrainingRoom::Current()) {
        room->Apply(shown_);
    } else {
        shown_.Save();
    }
    Refresh();
}

void TrainingPanel::OnDummy() {
    TrainingSettings next = shown_;
    next.dummy = TrainingSettings::Next(next.dummy);
    Change(next);
}

void TrainingPanel::OnAiRow() {
    TrainingSettings next = shown_;
    // Steps through rows 0 to kAiRows - 1; from the last row the remainder is 0, so it starts
    // over.
    next.aiRow = (next.aiRow + 1) % TrainingSettings::kAiRows;
    Change(next);
}

void TrainingPanel::OnPlayerKi() { Toggle(&TrainingSettings::playerInfiniteKi); }

void TrainingPanel::OnDummyKi() { Toggle(&TrainingSettings::dummyInfiniteKi); }

void TrainingPanel::OnBoxes() { Toggle(&TrainingSettings::showBoxes); }

void TrainingPanel::Toggle(bool TrainingSettings::*option) {
    TrainingSettings next = shown_;
    next.*option = !(next.*option);
    Change(next);
}

void TrainingPanel::OnReset() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    // Without a room there is nothing to put back, and the button just closes the panel.
    if (TrainingRoom* room = TrainingRoom::Current()) room->ResetPositions();
    DialogManager::Hide(this);
}

void TrainingPanel::OnMoveList() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::MoveList);
}

void TrainingPanel::OnClose() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    DialogManager::Hide(this);
}
