#pragma once

#include <glm/vec2.hpp>

#include "game/combat/states/MoveStateBase.h"

class NpcControl;

// The computer's fighter moving where its brain points.
class NPCMoveState final : public MoveStateBase {
public:
    explicit NPCMoveState(NpcControl& parent);

    // Keeps the velocity it had when it last ran.
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;

    // Written by the brain: a unit vector toward the opponent, or zero.
    glm::vec2 moveDirection{0.0f};

private:
    NpcControl* _parent;
};
