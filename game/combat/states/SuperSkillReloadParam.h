#pragma once

#include "game/combat/states/ReloadStateParam.h"

// The ultimate beam telling its owner's ultimate-move state how it is doing.
class SuperSkillReloadParam final : public ReloadStateParam {
public:
    SuperSkillReloadParam(bool isEndSkill_, bool isHitSuperSkill_, bool isLosehitFight_)
        : isEndSkill(isEndSkill_), isHitSuperSkill(isHitSuperSkill_), isLosehitFight(isLosehitFight_) {}

    bool isEndSkill = false;       // the beam has dealt its final hit
    bool isHitSuperSkill = false;  // the beam met the opponent's beam: a struggle starts
    bool isLosehitFight = false;   // the struggle is lost
};
