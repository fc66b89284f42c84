#pragma once

#include "game/skills/KiProjectile.h"

// The counter's strike-back projectile: it stops at whatever it touches first, destroying a
// blast or hitting a fighter on the way.
class CounterKi final : public KiProjectile {
protected:
    HitDataIndexName HitIndex() const override { return HitDataIndexName::COUNTER_ATK; }
    void OnTouch(const engine::RaycastHit2D& touched) override;
};
