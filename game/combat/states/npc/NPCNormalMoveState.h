#pragma once

#include "game/combat/states/NormalMoveStateBase.h"

class NpcControl;

// The computer's energy blast, which its brain may repeat without leaving the state.
class NPCNormalMoveState final : public NormalMoveStateBase {
public:
    explicit NPCNormalMoveState(NpcControl& parent);

    void CheckNextState() override;
    // Fires another blast from the other hand, paying KI again.
    void ResetMove();

protected:
    glm::vec2 SkillDirection() const override;

private:
    NpcControl* _parent;
};
