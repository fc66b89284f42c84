#pragma once

#include "game/skills/KiProjectile.h"

// The energy blast: one hit on the first hurt box it reaches. Meeting another blast destroys
// both; passing into a beam only marks it, and the beam's own check then destroys it.
class KiBlast final : public KiProjectile {
protected:
    HitDataIndexName HitIndex() const override { return HitDataIndexName::NORMAL_MOVE; }
    void OnTouch(const engine::RaycastHit2D& touched) override;
};
