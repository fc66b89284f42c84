#pragma once

#include <memory>

#include "game/content/skills/EnergyPalette.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace content {

// The pictures of the energy skills, painted from a palette: soft halos around white-hot cores,
// so that the straight-alpha renderer still reads them as light. The beam pieces are cut at
// pixel densities that make their measured widths come out in world units: the big beam counts
// a quarter of a pixel width as one unit, the thin beam a whole pixel.
class SkillArt {
public:
    static constexpr float kBlastPixelsPerUnit = 4.0f;
    // The big beam takes pixel width x 0.25 as its pieces' lengths.
    static constexpr float kBeamPixelsPerUnit = 4.0f;
    // The thin beam takes the raw pixel width as its pieces' lengths.
    static constexpr float kFingerBeamPixelsPerUnit = 1.0f;

    // World sizes of the pieces (width x height, world units).
    static constexpr float kBlastOrbSize = 32.0f;
    static constexpr float kBlastTrailLength = 34.0f;
    static constexpr float kBlastTrailThickness = 14.0f;
    static constexpr float kCounterOrbSize = 16.0f;
    static constexpr float kBeamThickness = 40.0f;     // the body's full glow
    static constexpr float kBeamStartWidth = 28.0f;
    static constexpr float kBeamStartHeight = 52.0f;
    static constexpr float kBeamBodyWidth = 32.0f;     // one tile of the scrolling body
    static constexpr float kBeamHeadWidth = 52.0f;
    static constexpr float kBeamHeadHeight = 68.0f;
    static constexpr float kFingerStartWidth = 10.0f;
    static constexpr float kFingerBodyWidth = 16.0f;
    static constexpr float kFingerBodyHeight = 6.0f;
    static constexpr float kFingerTipWidth = 12.0f;

    // An energy ball, centred.
    static std::shared_ptr<engine::Sprite> BlastOrb(const EnergyPalette& palette);
    // The streak a flying ball leaves; its right edge is its pivot, so it trails behind.
    static std::shared_ptr<engine::Sprite> BlastTrail(const EnergyPalette& palette);
    // The counter strike's ring-wrapped ball, centred.
    static std::shared_ptr<engine::Sprite> CounterOrb(const EnergyPalette& palette);

    // The muzzle flare the beam leaves the hands from; pivot on its left edge.
    static std::shared_ptr<engine::Sprite> BeamStart(const EnergyPalette& palette);
    // One tile of the beam's body, seamless from right to left edge; pivot on its left edge.
    static std::shared_ptr<engine::Sprite> BeamBody(const EnergyPalette& palette);
    // The bright head at the tip; its pivot sits one unit short of its right edge, where the
    // beam places the tip.
    static std::shared_ptr<engine::Sprite> BeamHead(const EnergyPalette& palette);

    // The thin beam's pieces, laid out as the big beam's.
    static std::shared_ptr<engine::Sprite> FingerStart(const EnergyPalette& palette);
    static std::shared_ptr<engine::Sprite> FingerBody(const EnergyPalette& palette);
    static std::shared_ptr<engine::Sprite> FingerTip(const EnergyPalette& palette);
};

}  // namespace content
