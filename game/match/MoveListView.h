#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class GameObject;
class ScrollRect;
class Scrollbar;
class Text;
}  // namespace engine
class BaseCharacter;

// The move list of the fight's fighters, from their current forms' records: each move's name,
// what to press, its damage, its KI cost and what it gets through. Opened from the training
// panel and from the pause screen of every mode; the rows scroll (the focus scrolls them too);
// the switch button shows the other fighter's list; Escape or B closes it.
class MoveListView : public BaseDialog {
public:
    struct Row {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> input;
        engine::Ref<engine::Text> damage;
        engine::Ref<engine::Text> ki;
        engine::Ref<engine::Text> beats;
    };
    std::vector<Row> rows;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> switchCaption;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::Scrollbar> bar;
    float rowHeight = 0.0f;  // canvas units; the list is as tall as the rows it shows
    int visibleRows = 1;

    // Shows the player's fighter's moves, the list scrolled to the top.
    void Setup(const DialogParams* dialogParams) override;
    // The other fighter's moves.
    void OnSwitch();
    void OnClose();
    // Opened over a stopped fight, it closes when the fight runs again under it (the
    // controller's start button resumes the pause screen beneath).
    void Update() override;

    // Whose list is shown: false the player's, true the opponent's.
    bool showsOpponent() const { return opponent_; }
    // Rows filled for the fighter shown.
    int movesShown() const { return shown_; }

private:
    void Fill();
    bool opponent_ = false;
    int shown_ = 0;
    bool overStoppedFight_ = false;
};
