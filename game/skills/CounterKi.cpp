/*
 * The first touch decides: a blast is destroyed, a hit box is struck, and the projectile returns
 * to its pool in either case.
 */
#include "game/skills/CounterKi.h"

#include "engine/core/GameObject.h"
#include "game/skills/HitboxArea.h"

void CounterKi::OnTouch(const engine::RaycastHit2D& touched) {
    engine::GameObject& other = touched.collider->gameObject();
    if (other.CompareTag(kBlastTag)) {
        if (BaseSkill* skill = other.GetComponent<BaseSkill>()) skill->GetDestroy();
    } else if (const HitboxArea* area = other.GetComponent<HitboxArea>()) {
        Strike(*area);
    }
    // Also reached when the touched object is neither, so the flight ends there too.
    ReturnToPool();
}
