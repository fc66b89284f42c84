#pragma once

#include <glm/vec2.hpp>

#include "game/combat/states/BasicState.h"

class BaseCharacter;

// Fallen: on the ground at once, or thrown away from the opponent and falling until it lands;
// the landing tells the HUD that the fallen fighter is down. Reports NullStateID.
class DeadStateBase : public BasicState {
public:
    static constexpr float kGravity = 900.0f;        // world units per second squared
    static constexpr float kFriction = 300.0f;       // horizontal slow-down, units per second squared
    static constexpr float kThrowSpeed = 500.0f;     // horizontal speed away from the opponent

    explicit DeadStateBase(BaseCharacter& fighter);

    void EnterState() override;
    void ExcuseState() override;

    float gravity = kGravity;
    float friction = kFriction;
    glm::vec2 _velocity{0.0f};

protected:
    // Down on the ground: the smash, the sound and the HUD's notice.
    void Land();

    BaseCharacter& fighter_;
    bool landed_ = false;
};
