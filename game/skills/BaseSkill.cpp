/*
 * Starting a skill stores its owner and builds its target mask: its own layer, plus the owner's
 * targets if there is an owner.
 */
#include "game/skills/BaseSkill.h"

#include "engine/core/GameObject.h"
#include "game/skills/SkillFighter.h"

void BaseSkill::StartSkill(SkillFighter* owner_) {
    owner = owner_;
    // A mask has one bit per layer: layer 5 gives 32.
    const engine::LayerMask ownLayer(1u << static_cast<unsigned>(gameObject().layer()));
    targetMask = owner_ ? (ownLayer | owner_->SkillTargetMask()) : ownLayer;
}
