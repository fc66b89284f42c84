#pragma once

#include "game/combat/states/WinStateBase.h"

class NpcControl;

// The computer's victory: the match learns the player lost.
class NPCWinState final : public WinStateBase {
public:
    explicit NPCWinState(NpcControl& parent);

protected:
    void RecordOutcome() override;

private:
    NpcControl* _parent;
};
