#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/content/skills/EnergyPalette.h"

namespace content {

// The skill templates: energy blasts ("Skills/KiBlast_<palette>", tagged "KI_BLAST"), ultimate
// beams ("Skills/Beam_<palette>", tagged "KI_BEAM"), the counter's projectile
// ("Skills/CounterKi", "KI_BLAST") and the thin beam ("Skills/FingerBeam", "KI_BEAM"). Each is
// registered as a prefab under its resource path, which is also its name, so the fighters'
// records name them and the effect pool keys them by it. Pictures are painted the first time a
// template is built.
class SkillPrefabs {
public:
    // The physics layer every skill lives on; skills see each other through it.
    static constexpr int kSkillLayer = 10;
    static constexpr const char* kSkillLayerName = "Skill";

    static constexpr float kBlastColliderSize = 12.0f;     // world units
    static constexpr float kCounterColliderSize = 9.0f;    // world units
    static constexpr float kBeamMoveSpeed = 360.0f;        // world units per second
    static constexpr float kBeamHitHeight = 30.0f;         // world units
    static constexpr float kFingerBeamMoveSpeed = 600.0f;  // world units per second
    static constexpr float kFingerBeamHitHeight = 4.0f;    // world units
    // The beam body's ripples flow from the hands to the tip, in tiles per second.
    static constexpr float kBeamBodyScroll = -3.0f;
    // Skills draw over the fighters; the core over its own halo.
    static constexpr int kSortingOrder = 30;

    static constexpr std::string_view kBlastPrefix = "Skills/KiBlast_";
    static constexpr std::string_view kBeamPrefix = "Skills/Beam_";
    static constexpr const char* kCounterKiPath = "Skills/CounterKi";
    static constexpr const char* kFingerBeamPath = "Skills/FingerBeam";

    // The energies a fighter form can wear: Blue, Gold, Purple, Red, Green, Pink.
    static std::span<const EnergyPalette> Palettes();
    static std::string BlastPath(const EnergyPalette& palette);
    static std::string BeamPath(const EnergyPalette& palette);

    // Names the skill layer and registers every skill template.
    static void Register();
};

}  // namespace content
