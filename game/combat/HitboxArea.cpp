/*
 * On waking, finds the BaseCharacter this hit box belongs to.
 */
#include "game/combat/HitboxArea.h"

#include "engine/core/GameObject.h"
#include "game/combat/BaseCharacter.h"

void HitboxArea::Awake() { parent = gameObject().GetComponentInParent<BaseCharacter>(); }
