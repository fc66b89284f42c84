#pragma once

#include <string>
#include <string_view>

namespace content {

// The fighters' effect templates, each registered as a prefab under its resource path (which is
// also its name, as the effect pool keys templates by it): hit sparks, the block spark, dust,
// the charge and transformation auras, the after-image and the ultimate move's charge-up, in
// procedural light. Energy effects exist once per energy palette ("FX/BlastHit_Blue", ...).
class FighterFxPrefabs {
public:
    static constexpr const char* kHitSpark = "FX/HitSpark";
    static constexpr const char* kHitHeavy = "FX/HitHeavy";
    static constexpr const char* kCounterFlash = "FX/CounterFlash";
    static constexpr const char* kBlockSpark = "FX/BlockSpark";
    static constexpr const char* kDust = "FX/Dust";
    static constexpr const char* kDashStreak = "FX/DashStreak";
    static constexpr const char* kSmoke = "FX/Smoke";
    static constexpr const char* kGroundSmash = "FX/GroundSmash";
    static constexpr const char* kChargeAura = "FX/ChargeAura";
    static constexpr const char* kChargeGroundRing = "FX/ChargeGroundRing";
    static constexpr const char* kChargeGroundPillar = "FX/ChargeGroundPillar";
    static constexpr const char* kTransformAura = "FX/TransformAura";
    static constexpr const char* kSuperAura = "FX/SuperAura";
    static constexpr const char* kAfterImage = "FX/AfterImage";

    static constexpr std::string_view kBlastHitPrefix = "FX/BlastHit_";
    static constexpr std::string_view kBeamHitPrefix = "FX/BeamHit_";
    static constexpr std::string_view kMuzzlePrefix = "FX/Muzzle_";
    static constexpr std::string_view kUltimateChargePrefix = "FX/UltimateCharge_";
    static constexpr std::string_view kUltimateAuraPrefix = "FX/UltimateAura_";

    // Draw orders: behind the fighters, the fighters themselves, in front of them.
    static constexpr int kBehindOrder = 6;
    static constexpr int kFloorOrder = 4;
    static constexpr int kFrontOrder = 40;

    // Registers every template (again: a second call replaces them with identical ones).
    static void Register();
};

}  // namespace content
