#include "game/skills/KiBlast.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/skills/HitboxArea.h"

void KiBlast::OnTouch(const engine::RaycastHit2D& touched) {
    // A failure in the victim's hit handling must not stop the blast: it still moves this frame.
    try {
        engine::GameObject& other = touched.collider->gameObject();
        if (other.CompareTag(kBlastTag)) {
            if (BaseSkill* skill = other.GetComponent<BaseSkill>()) skill->GetDestroy();
            ReturnToPool();
        } else if (const HitboxArea* area = other.GetComponent<HitboxArea>()) {
            ReturnToPool();
            Strike(*area);
        }
    } catch (const std::exception& e) {
        engine::Log::Warningf("{}: a hit failed and was skipped: {}", gameObject().name(), e.what());
    }
}
