#pragma once

#include "game/combat/states/ReloadStateParam.h"

// The attacker's own melee hit came back: it reached the opponent, or the opponent blocked it.
class AtkReloadParam final : public ReloadStateParam {
public:
    AtkReloadParam(bool isHitOP_, bool isHitBlock_) : isHitOP(isHitOP_), isHitBlock(isHitBlock_) {}

    bool isHitOP = false;     // the hit reached the opponent
    bool isHitBlock = false;  // the opponent blocked it
};
