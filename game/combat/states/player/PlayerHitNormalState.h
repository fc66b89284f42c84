/*
 * The base runs the reaction; the override here decides between death and recovery.
 */
#pragma once

#include "game/combat/states/HitNormalStateBase.h"

class PlayerControl;

// The player's normal hit reaction.
class PlayerHitNormalState final : public HitNormalStateBase {
public:
    explicit PlayerHitNormalState(PlayerControl& parent);

    void CheckNextState() override;

private:
    PlayerControl* _parent;
};
