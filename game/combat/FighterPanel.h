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
};
