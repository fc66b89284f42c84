/*
 * Looks up the fighter once on waking, so skills that touch this box can reach it through parent.
 */
#include "game/skills/HitboxArea.h"

#include "engine/core/GameObject.h"
#include "game/skills/SkillFighter.h"

void HitboxArea::Awake() { parent = gameObject().GetComponentInParent<SkillFighter>(); }
