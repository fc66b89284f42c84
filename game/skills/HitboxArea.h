#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SkillFighter;

// Marks a fighter's hurt box: projectiles and beams that touch this collider hit `parent`.
class HitboxArea : public engine::Component {
public:
    engine::Ref<SkillFighter> parent;

    // Finds the fighter among the object's parents.
    void Awake() override;
};
