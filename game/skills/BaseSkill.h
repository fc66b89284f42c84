#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"

class SkillFighter;

// A fighter's ranged attack: a pooled object that its state places and aims and then starts
// here. Skills find each other by the tags "KI_BLAST" (blasts) and "KI_BEAM" (beams) and talk
// through these operations without knowing each other's kind.
class BaseSkill : public engine::Component {
public:
    static constexpr const char* kBlastTag = "KI_BLAST";
    static constexpr const char* kBeamTag = "KI_BEAM";

    engine::LayerMask targetMask;        // what this skill's queries see; set by StartSkill
    engine::Ref<SkillFighter> owner;     // the fighter that fired it

    // Takes the owner; the skill then sees everything on its own layer (other skills, the
    // owner's too) and the opponent's hit boxes, never the owner's.
    virtual void StartSkill(SkillFighter* owner_);
    // The owner pushes its beam in a beam struggle.
    virtual void OwnerPushSpeed(float speed) { (void)speed; }
    // The opposing beam pushes back this frame.
    virtual void OppenentPushSpeed(float speed) { (void)speed; }
    // Whether the opponent's body lies in this skill's path.
    virtual bool CanHitOppenent() { return false; }
    // Another skill destroyed this one.
    virtual void GetDestroy() {}
};
