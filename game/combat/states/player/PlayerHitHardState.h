/*
 * Keeps the shared hard-hit reaction and lets the player's side choose the state that follows.
 */
#pragma once

#include "game/combat/states/HitHardStateBase.h"

class PlayerControl;

// The player's hard hit reaction.
class PlayerHitHardState final : public HitHardStateBase {
public:
    explicit PlayerHitHardState(PlayerControl& parent);

    void CheckNextState() override;

private:
    PlayerControl* _parent;
};
