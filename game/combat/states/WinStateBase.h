#pragma once

#include <glm/vec2.hpp>

#include "game/combat/states/BasicState.h"

class BaseCharacter;

// The victory pose, after floating down to the ground when the fight ended in the air.
// Reports NullStateID.
class WinStateBase : public BasicState {
public:
    static constexpr float kGravity = 500.0f;  // world units per second squared

    explicit WinStateBase(BaseCharacter& fighter);

    void EnterState() override;
    void ExcuseState() override;

    float gravity = kGravity;
    glm::vec2 _velocity{0.0f};

protected:
    // Tells the match who won.
    virtual void RecordOutcome() = 0;

    BaseCharacter& fighter_;
};
