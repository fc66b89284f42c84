#pragma once

#include <glm/vec2.hpp>

#include "game/combat/states/BasicState.h"

class BaseCharacter;

// Walking and flying toward a wanted direction, shared by the player's and the computer's move
// states: the velocity eases toward the wanted speed, moves are clamped by the arena, the
// animation follows the direction and footsteps kick up dust on the ground.
class MoveStateBase : public BasicState {
public:
    // How fast the velocity follows the stick, per second.
    static constexpr float kSmoothedMovementFactor = 20.0f;
    // Extra vertical speed when climbing or diving toward the opponent's height.
    static constexpr float kVerticalChaseBonus = 50.0f;
    // Pause between two forward dust streaks and between two backward smoke puffs, seconds.
    static constexpr float kMoveFxCooldown = 0.1f;
    static constexpr float kSmokeFxCooldown = 0.2f;

    explicit MoveStateBase(BaseCharacter& fighter);

    void LoadData() override;

    glm::vec2 _velocity{0.0f};
    float smoothedMovementFactor = kSmoothedMovementFactor;
    glm::vec2 moveSpeed{0.0f};
    float timeSpamFX = 0.0f;

protected:
    // One frame of movement toward this direction (a unit vector or zero).
    void MoveToward(glm::vec2 direction);

    BaseCharacter& fighter_;
};
