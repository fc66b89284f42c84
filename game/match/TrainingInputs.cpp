#include "game/match/TrainingInputs.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Text.h"
#include "game/combat/MatchReferee.h"
#include "game/data/GameMode.h"

void TrainingInputs::OnEnable() {
    training_ = MatchReferee::Current().gameMode() == GameMode::TRANING;
    history.Clear();
    if (engine::Text* t = label.Get()) {
        t->SetText(" ");
        t->gameObject().SetActive(training_);
    }
}

void TrainingInputs::Update() {
    if (!training_ || engine::Time::timeScale() == 0.0f) return;
    std::vector<std::string> pressed;
    for (const char* button : kButtons) {
        if (engine::VirtualInput::GetButtonDown(button)) pressed.emplace_back(button);
    }
    history.Feed(engine::VirtualInput::GetAxis("Horizontal"), engine::VirtualInput::GetAxis("Vertical"), pressed);
    if (engine::Text* t = label.Get()) t->SetText(history.Text());
}
