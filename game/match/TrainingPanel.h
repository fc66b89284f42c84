#pragma once

#include "engine/core/Object.h"
#include "game/match/TrainingSettings.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Text;
}

// The training room's options panel: what the dummy does (and at which AI row it fights as the
// computer), infinite KI for either side, the hit-box overlay, resetting positions and the move
// list. Every option is one button that steps through its values; the fight stands still while
// the panel is open and each change is in force (and saved) at once.
class TrainingPanel : public BaseDialog {
public:
    engine::Ref<engine::Text> dummyCaption;
    engine::Ref<engine::Text> aiRowCaption;
    engine::Ref<engine::Text> playerKiCaption;
    engine::Ref<engine::Text> dummyKiCaption;
    engine::Ref<engine::Text> boxesCaption;

    // Stops the fight and shows the options in force.
    void Setup(const DialogParams* dialogParams) override;
    // Back from the move list: the captions again.
    void WalkIn() override;
    // Lets the fight run again.
    void WalkOut() override;

    void OnDummy();
    void OnAiRow();
    void OnPlayerKi();
    void OnDummyKi();
    void OnBoxes();
    // Both fighters back to their marks, and the panel closes.
    void OnReset();
    void OnMoveList();
    void OnClose();

    // The captions of the options.
    static const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

private:
    void Change(const TrainingSettings& next);
    void Toggle(bool TrainingSettings::*option);
    void Refresh();
    TrainingSettings shown_;
    bool paused_ = false;
};
