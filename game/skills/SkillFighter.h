#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"
#include "game/data/CharacterInfo.h"
#include "game/data/HitData.h"
#include "game/data/HitDataIndexName.h"

class FighterEffectSpam;

// A fighter as its skills see it: the one that fired a blast or a beam, and the one a hurt box
// belongs to. The fighters implement it; skills never reach further into a fighter than this.
class SkillFighter : public engine::Component {
public:
    // The opponent's layers: besides their own layer, what this fighter's skills may touch.
    virtual engine::LayerMask SkillTargetMask() const = 0;
    // The form being fought in, shared: a skill in flight keeps its records whatever becomes of
    // its fighter. Null before the fighter has its forms.
    virtual std::shared_ptr<const CharacterInfo> SkillHitSource() const = 0;
    // The current form's first hit record of this index, or null.
    virtual const HitData* GetHitData(HitDataIndexName index) const = 0;
    // Where this fighter's sparks are taken from; may be null.
    virtual FighterEffectSpam* SkillEffects() const = 0;
    // A hit reaches this fighter (a projectile, a beam).
    virtual void OnGetHit(const HitData& hit, glm::vec3 position) = 0;
    // This fighter's ultimate beam tells the running state how the beam is doing: it has dealt
    // its final hit, it met the opponent's beam (a struggle starts), the struggle is lost.
    virtual void OnBeamReport(bool isEndSkill, bool isHitSuperSkill, bool isLosehitFight) = 0;
};
