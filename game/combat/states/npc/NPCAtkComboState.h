#pragma once

#include "game/combat/states/AtkComboStateBase.h"

class NpcControl;

// One step of the computer's combo; the brain is asked once when the window opens.
class NPCAtkComboState final : public AtkComboStateBase {
public:
    explicit NPCAtkComboState(NpcControl& parent, int comboIndex);

    void EnterState() override;
    void CheckNextState() override;

    bool isAiThinking = false;  // the brain was asked in this step

private:
    NpcControl* _parent;
};
