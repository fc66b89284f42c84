#pragma once

#include "game/combat/states/AtkComboStateBase.h"

class PlayerControl;

// One step of the player's combo; ATK in the window chains the next step.
class PlayerAtkComboState final : public AtkComboStateBase {
public:
    explicit PlayerAtkComboState(PlayerControl& parent, int comboIndex);

    void CheckNextState() override;

private:
    PlayerControl* _parent;
};
