/*
 * Feeds the fight buttons and both axes into the input history once per running frame and writes
 * the history and the dummy's damage tally to two labels. OnEnable decides whether this is a
 * training match, and Update relies on that answer until the next enable.
 */
#include "game/match/TrainingInputs.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Text.h"
#include "game/combat/MatchReferee.h"
#include "game/combat/NpcControl.h"
#include "game/data/GameMode.h"

void TrainingInputs::OnEnable() {
    training_ = MatchReferee::Current().gameMode() == GameMode::TRANING;
    history.Clear();
    if (engine::Text* t = label.Get()) {
        t->SetText(" ");
        t->gameObject().SetActive(training_);
    }
    if (engine::Text* t = damage.Get()) {
        t->SetText(DamageText(0, 0, 0, 0));
        t->gameObject().SetActive(training_);
    }
}

std::string TrainingInputs::DamageText(int lastHit, int comboHits, int comboDamage, int total) {
    // One hit of 120 with 340 in all reads "LAST HIT  120", "COMBO  1 HIT, 120", "TOTAL  340" on
    // three lines; a count of 0 takes the plural.
    return "LAST HIT  " + std::to_string(lastHit) + "\nCOMBO  " + std::to_string(comboHits) +
           (comboHits == 1 ? " HIT, " : " HITS, ") + std::to_string(comboDamage) + "\nTOTAL  " + std::to_string(total);
}

void TrainingInputs::Update() {
    if (!training_ || engine::Time::timeScale() == 0.0f) return;
    std::vector<std::string> pressed;
    for (const char* button : kButtons) {
        if (engine::VirtualInput::GetButtonDown(button)) pressed.emplace_back(button);
    }
    // Fed even when nothing is pressed, so the history sees every running frame and can tell how
    // long an input was held.
    history.Feed(engine::VirtualInput::GetAxis("Horizontal"), engine::VirtualInput::GetAxis("Vertical"), pressed);
    if (engine::Text* t = label.Get()) t->SetText(history.Text());
    if (engine::Text* t = damage.Get()) {
        if (const NpcControl* npc = NpcControl::npcControl.Get()) {
            const NpcControl::DamageTally& d = npc->damageTally;
            t->SetText(DamageText(d.lastHit, d.comboHits, d.comboDamage, d.total));
        }
    }
}
