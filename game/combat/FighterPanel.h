#pragma once

#include <string_view>

#include "engine/core/Component.h"

// A fighter's HUD panel as the fighter sees it: it is told the fighter's HP and KI whenever they
// change. The battle HUD's panels implement it; a fighter without a panel shows nothing.
class FighterPanel : public engine::Component {
public:
    // hp_ is the fraction of the maximum, hp the value (shown as 0 when below).
    virtual void SetHp(float hp_, float maxhp, float hp) = 0;
    // mana_ is the fraction of the maximum.
    virtual void SetMana(float mana_, float maxki) = 0;
    // The fighter took another form, drawn with this skin: the portrait shows it.
    virtual void ShowForm(std::string_view skin) = 0;
    // What the form's KI moves cost, marked on the KI bar: an energy blast, a teleport strike
    // and the ultimate move, against the maximum.
    virtual void SetKiCosts(float blast, float teleport, float ultimate, float maxki) = 0;
    // A move was refused for want of KI: a short cue says so.
    virtual void RefuseForKi() = 0;
};
