/*
 * Builds the fighters' visual effects as prefabs drawn from procedural meshes. Each group function
 * hands a path, some timing numbers and a callback that adds the shapes to RegisterBurst for
 * one-shot flashes or RegisterPulse for lasting glows. Both wrap the callback in a larger one that
 * also adds the animating component, and pass it to the local Register, which stores a prefab
 * factory under the path. The callbacks run when a factory is called, long after the registering
 * function has returned, so whatever they need is captured by value.
 */
#include "game/content/fighters/FighterFxPrefabs.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/resources/Resources.h"
#include "game/content/fighters/FxMesh.h"
#include "game/content/skills/EnergyPalette.h"
#include "game/content/skills/SkillPrefabs.h"
#include "game/effects/AutoDestroyFX.h"
#include "game/effects/AutoMoveFX.h"
#include "game/effects/BurstFX.h"
#include "game/effects/PulseFX.h"

namespace content {
namespace {

using engine::Color;

// Blue sits just under the other channels, which keeps the cores a touch warm instead of neutral
// white.
constexpr Color kWhiteHot{1.0f, 1.0f, 0.96f, 1.0f};
// Used only at zero alpha, as the rim that the yellow hit halos shade towards.
constexpr Color kImpactGold{1.0f, 0.82f, 0.35f, 1.0f};
// Hit light: pale, so that added to a dark sky it reads as a flash, not as a grey smudge.
constexpr Color kSparkYellow{1.0f, 0.96f, 0.62f, 1.0f};
constexpr Color kSparkCyan{0.7f, 0.95f, 1.0f, 1.0f};
// Colours the block spark alone, so a blocked hit looks different from the yellow of a landed one.
constexpr Color kShield{0.55f, 0.85f, 1.0f, 1.0f};
// For dust, smash and dash streak, which are drawn with FxBlend::Matter and not as light.
constexpr Color kDustTone{0.78f, 0.70f, 0.58f, 1.0f};

// One-shot flashes: how long they live and how they grow.
struct Burst {
    // The effects fill this struct by position and every field is a float, so swapping two fields
    // would still compile and quietly change every burst.
    float life;
    float startScale;
    float endScale;
    // Three-value initialisers such as the block spark's {0.2f, 0.6f, 1.15f} rely on these
    // defaults: no spin and a fade power of 1.5.
    float spin = 0.0f;
    float fadePower = 1.5f;  // higher: bright for longer, then a quick fade
};

// Wraps a build callback in a factory that makes a fresh root on every call, lets the callback
// fill it and gives ownership to the caller. The path serves as registry key, prefab name and root
// name.
void Register(std::string path, std::function<void(engine::GameObject&)> build) {
    // The path is copied into the lambda, not moved, because the same expression also reads it for
    // the key and the prefab name, and argument evaluation order is not something to lean on.
    engine::Resources::RegisterPrefab(path, engine::Prefab(path, [path, build] {
        auto root = std::make_unique<engine::GameObject>(path);
        build(*root);
        return root;
    }));
}

// Adds the shapes, then the two components that run a one-shot effect: BurstFX for its look and
// AutoDestroyFX for its end.
void RegisterBurst(std::string path, Burst burst, std::function<void(engine::GameObject&)> shapes) {
    Register(std::move(path), [burst, shapes](engine::GameObject& root) {
        shapes(root);
        auto* life = root.AddComponent<AutoDestroyFX>();
        // The same number goes to both components. Were they to differ, the object would be
        // removed in mid-fade or linger after it.
        life->lifeTime = burst.life;
        auto* fx = root.AddComponent<BurstFX>();
        fx->life = burst.life;
        fx->startScale = burst.startScale;
        fx->endScale = burst.endScale;
        fx->spinSpeed = burst.spin;
        fx->fadePower = burst.fadePower;
    });
}

// Unlike a burst, this adds no AutoDestroyFX, so the effect has no end of its own: whoever spawns
// it has to remove it.
void RegisterPulse(std::string path, float frequency, float scaleAmplitude, float spin,
                   std::function<void(engine::GameObject&)> shapes) {
    // The [=] copies only the variables the body names. The path is not one of them, so moving it
    // away in the same call is harmless.
    Register(std::move(path), [=](engine::GameObject& root) {
        shapes(root);
        auto* fx = root.AddComponent<PulseFX>();
        fx->frequency = frequency;
        fx->scaleAmplitude = scaleAmplitude;
        fx->spinSpeed = spin;
    });
}

// A clear version of a colour: the rim every light fades into.
Color Clear(Color c) { return c.WithAlpha(0.0f); }

// Layers are stacked by draw order, starting at kFrontOrder (40), well above the skeletons at 11
// and 12. The wide halo lies lowest and the white core on top, so the centre stays brightest.
void RegisterImpacts() {
    // Hit sparks open at full strength and stay bright until they snap out: light fading slowly
    // over a dark arena turns into a grey smudge.
    RegisterBurst(FighterFxPrefabs::kHitSpark, {0.2f, 0.55f, 1.3f, 90.0f, 3.0f}, [](engine::GameObject& root) {
        // The rim is a colour at zero alpha, not transparent black, so the halo shifts from pale
        // yellow to gold as it thins out and does not darken.
        AddFxShape(root, "Halo", FxMesh::Glow({28.0f, 28.0f}, kSparkYellow.WithAlpha(0.9f), Clear(kImpactGold)),
                   FighterFxPrefabs::kFrontOrder);
        AddFxShape(root, "Spikes", FxMesh::Star(7, 5.0f, 32.0f, kWhiteHot, Clear(kSparkYellow), 11u),
                   FighterFxPrefabs::kFrontOrder + 1);
        AddFxShape(root, "Core", FxMesh::Glow({9.0f, 9.0f}, kWhiteHot, kWhiteHot.WithAlpha(0.0f)),
                   FighterFxPrefabs::kFrontOrder + 2);
    });
    // The heavy version lasts 0.28 against 0.2 and ends larger, 1.4 against 1.3, but spins more
    // slowly.
    RegisterBurst(FighterFxPrefabs::kHitHeavy, {0.28f, 0.5f, 1.4f, 60.0f, 3.0f}, [](engine::GameObject& root) {
        AddFxShape(root, "Halo", FxMesh::Glow({32.0f, 32.0f}, kSparkYellow.WithAlpha(0.75f), Clear(kImpactGold)),
                   FighterFxPrefabs::kFrontOrder);
        // This extra ring takes kFrontOrder + 1, which is why the spikes and core here sit one
        // step higher than in the light hit spark.
        AddFxShape(root, "Shock", FxMesh::Ring(18.0f, 30.0f, kWhiteHot.WithAlpha(0.8f)), FighterFxPrefabs::kFrontOrder + 1);
        AddFxShape(root, "Spikes", FxMesh::Star(9, 6.0f, 42.0f, kWhiteHot, Clear(kSparkYellow), 23u),
                   FighterFxPrefabs::kFrontOrder + 2);
        AddFxShape(root, "Core", FxMesh::Glow({13.0f, 13.0f}, kWhiteHot, kWhiteHot.WithAlpha(0.0f)),
                   FighterFxPrefabs::kFrontOrder + 3);
    });
    // The negative spin turns it the opposite way from the hit sparks, and the cyan halo sets it
    // further apart.
    RegisterBurst(FighterFxPrefabs::kCounterFlash, {0.3f, 0.6f, 1.5f, -120.0f, 3.0f}, [](engine::GameObject& root) {
        AddFxShape(root, "Halo", FxMesh::Glow({30.0f, 30.0f}, kSparkCyan.WithAlpha(0.8f), Clear(kSparkCyan)),
                   FighterFxPrefabs::kFrontOrder);
        AddFxShape(root, "Cross", FxMesh::Star(4, 4.0f, 50.0f, kWhiteHot, Clear(kWhiteHot), 5u),
                   FighterFxPrefabs::kFrontOrder + 1);
        AddFxShape(root, "Core", FxMesh::Glow({11.0f, 11.0f}, kWhiteHot, kWhiteHot.WithAlpha(0.0f)),
                   FighterFxPrefabs::kFrontOrder + 2);
    });
    // With the default fade power of 1.5 in place of 3, the shield dims sooner than the hit sparks
    // do.
    RegisterBurst(FighterFxPrefabs::kBlockSpark, {0.2f, 0.6f, 1.15f}, [](engine::GameObject& root) {
        AddFxShape(root, "Shield", FxMesh::Ring(10.0f, 24.0f, kShield.WithAlpha(0.85f)), FighterFxPrefabs::kFrontOrder);
        AddFxShape(root, "Glint", FxMesh::Star(6, 2.0f, 14.0f, kWhiteHot, Clear(kShield), 7u),
                   FighterFxPrefabs::kFrontOrder + 1);
    });
}

// These effects belong to the ground. kFloorOrder (4) puts them behind both skeletons yet above
// the fighter's shadow, which is drawn at 3.
void RegisterMotion() {
    RegisterBurst(FighterFxPrefabs::kDust, {0.45f, 0.5f, 1.6f}, [](engine::GameObject& root) {
        // Much wider than tall, 22 by 7, so that it hugs the floor; the ground smash uses the same
        // form at 34 by 9.
        AddFxShape(root, "Puff", FxMesh::Glow({22.0f, 7.0f}, kDustTone.WithAlpha(0.55f), Clear(kDustTone)),
                   FighterFxPrefabs::kFloorOrder, FxBlend::Matter);
    });
    RegisterBurst(FighterFxPrefabs::kGroundSmash, {0.5f, 0.4f, 1.8f}, [](engine::GameObject& root) {
        AddFxShape(root, "Wave", FxMesh::Glow({34.0f, 9.0f}, kDustTone.WithAlpha(0.6f), Clear(kDustTone)),
                   FighterFxPrefabs::kFloorOrder, FxBlend::Matter);
    });
    RegisterBurst(FighterFxPrefabs::kDashStreak, {0.25f, 0.7f, 1.3f}, [](engine::GameObject& root) {
        AddFxShape(root, "Streak", FxMesh::Streak(34.0f, 6.0f, kDustTone.WithAlpha(0.5f), Clear(kDustTone)),
                   FighterFxPrefabs::kFloorOrder, FxBlend::Matter);
    });
    RegisterBurst(FighterFxPrefabs::kSmoke, {0.55f, 0.6f, 1.5f}, [](engine::GameObject& root) {
        // Both ends are the same grey and only alpha differs, just as Clear would give.
        AddFxShape(root, "Cloud", FxMesh::Glow({12.0f, 10.0f}, Color(0.6f, 0.6f, 0.62f, 0.45f), Color(0.6f, 0.6f, 0.62f, 0.0f)),
                   FighterFxPrefabs::kFloorOrder, FxBlend::Matter);
        // Moves the cloud upward while BurstFX handles its growth and fade. The direction has
        // length one, so speed alone sets the pace.
        auto* drift = root.AddComponent<AutoMoveFX>();
        drift->moveDirection = glm::vec3(0.0f, 1.0f, 0.0f);
        drift->speed = 18.0f;
    });
    // The trail of a lunge: a body-shaped glow left where the fighter was; white, so the trail
    // takes the form's ghost colour.
    Register(FighterFxPrefabs::kAfterImage, [](engine::GameObject& root) {
        // Registered without BurstFX or AutoDestroyFX, so fading and removal are up to the
        // spawner. Order 2 keeps it behind the shadow, the dust and both fighters.
        AddFxShape(root, "Body", FxMesh::Glow({15.0f, 34.0f}, Color(1.0f, 1.0f, 1.0f, 0.9f), Color(1.0f, 1.0f, 1.0f, 0.0f)), 2);
    });
}

// Auras are white light tinted by the spawner with the form's KI colour.
void RegisterAuras() {
    // The fighter stands between two layers: the flame behind at order 6 and a faint core in front
    // at 30, which is still below the hit sparks at 40.
    RegisterPulse(FighterFxPrefabs::kChargeAura, 4.0f, 0.06f, 0.0f, [](engine::GameObject& root) {
        engine::GameObject* back = root.AddChild("Back");
        // The aura is spawned at the body's centre with the feet at -34, so this puts the flame's
        // origin 6 units below them.
        back->transform().SetLocalPosition({0.0f, -40.0f, 0.0f});
        AddFxShape(*back, "Flame", FxMesh::Flame(78.0f, 112.0f, 6, Color(1, 1, 1, 0.55f), Color(1, 1, 1, 0.35f), 3u),
                   FighterFxPrefabs::kBehindOrder);
        AddFxShape(root, "Core", FxMesh::Glow({30.0f, 44.0f}, Color(1, 1, 1, 0.28f), Color(1, 1, 1, 0.0f)),
                   FighterFxPrefabs::kFrontOrder - 10);
    });
    RegisterPulse(FighterFxPrefabs::kTransformAura, 6.0f, 0.1f, 0.0f, [](engine::GameObject& root) {
        engine::GameObject* back = root.AddChild("Back");
        back->transform().SetLocalPosition({0.0f, -48.0f, 0.0f});
        AddFxShape(*back, "Flame", FxMesh::Flame(104.0f, 150.0f, 8, Color(1, 1, 1, 0.7f), Color(1, 1, 1, 0.45f), 9u),
                   FighterFxPrefabs::kBehindOrder);
        // One below the flame, at 5, so the rays show from behind it but still cover floor effects
        // at 4.
        AddFxShape(root, "Burst", FxMesh::Star(12, 10.0f, 80.0f, Color(1, 1, 1, 0.5f), Color(1, 1, 1, 0.0f), 17u),
                   FighterFxPrefabs::kBehindOrder - 1);
        AddFxShape(root, "Flash", FxMesh::Glow({40.0f, 54.0f}, Color(1, 1, 1, 0.45f), Color(1, 1, 1, 0.0f)),
                   FighterFxPrefabs::kFrontOrder - 10);
    });
    // The calmest of the body auras: low alpha, slow pulse and no front layer, so the fighter's
    // art is not veiled.
    RegisterPulse(FighterFxPrefabs::kSuperAura, 2.5f, 0.05f, 0.0f, [](engine::GameObject& root) {
        engine::GameObject* back = root.AddChild("Back");
        back->transform().SetLocalPosition({0.0f, -36.0f, 0.0f});
        AddFxShape(*back, "Flame", FxMesh::Flame(60.0f, 88.0f, 5, Color(1, 1, 1, 0.32f), Color(1, 1, 1, 0.18f), 13u),
                   FighterFxPrefabs::kBehindOrder);
    });
    RegisterPulse(FighterFxPrefabs::kChargeGroundRing, 2.0f, 0.25f, 0.0f, [](engine::GameObject& root) {
        engine::GameObject* flat = root.AddChild("Flat");
        // Squashes the ring into an ellipse that seems to lie on the floor: a reach of 52 becomes
        // about 14.6 vertically. The squash sits on a child because PulseFX works on the root.
        flat->transform().SetLocalScale({1.0f, 0.28f, 1.0f});
        AddFxShape(*flat, "Ring", FxMesh::Ring(30.0f, 52.0f, Color(1, 1, 1, 0.5f)), FighterFxPrefabs::kFloorOrder);
    });
    RegisterPulse(FighterFxPrefabs::kChargeGroundPillar, 5.0f, 0.04f, 0.0f, [](engine::GameObject& root) {
        engine::GameObject* up = root.AddChild("Up");
        // The effect is spawned at the feet, so lifting the glow by 60 puts its centre 26 above
        // the body's centre (-34 + 60).
        up->transform().SetLocalPosition({0.0f, 60.0f, 0.0f});
        AddFxShape(*up, "Pillar", FxMesh::Glow({26.0f, 80.0f}, Color(1, 1, 1, 0.22f), Color(1, 1, 1, 0.0f)),
                   FighterFxPrefabs::kBehindOrder - 2);
    });
}

// Effects in a palette's own colours, for the blasts and beams of that energy.
void RegisterEnergy(const EnergyPalette& p) {
    // Made a std::string because the prefixes are string views, which cannot simply be joined with
    // +. A palette named Blue yields "FX/BlastHit_Blue".
    const std::string name(p.name);
    // The palette is captured by value, since p is only a reference passed in by the caller's
    // loop.
    RegisterBurst(std::string(FighterFxPrefabs::kBlastHitPrefix) + name, {0.35f, 0.3f, 1.35f, 45.0f},
                  [p](engine::GameObject& root) {
                      AddFxShape(root, "Halo", FxMesh::Glow({30.0f, 30.0f}, p.outer.WithAlpha(0.75f), Clear(p.outer)),
                                 FighterFxPrefabs::kFrontOrder);
                      AddFxShape(root, "Shock", FxMesh::Ring(14.0f, 28.0f, p.inner.WithAlpha(0.8f)),
                                 FighterFxPrefabs::kFrontOrder + 1);
                      AddFxShape(root, "Core", FxMesh::Star(8, 6.0f, 26.0f, kWhiteHot, Clear(p.inner), 31u),
                                 FighterFxPrefabs::kFrontOrder + 2);
                  });
    RegisterBurst(std::string(FighterFxPrefabs::kBeamHitPrefix) + name, {0.3f, 0.5f, 1.5f, 120.0f},
                  [p](engine::GameObject& root) {
                      AddFxShape(root, "Halo", FxMesh::Glow({38.0f, 38.0f}, p.outer.WithAlpha(0.7f), Clear(p.outer)),
                                 FighterFxPrefabs::kFrontOrder);
                      AddFxShape(root, "Core", FxMesh::Star(10, 8.0f, 40.0f, kWhiteHot, Clear(p.inner), 41u),
                                 FighterFxPrefabs::kFrontOrder + 1);
                  });
    // The shortest burst here, at 0.16, so the flash is gone almost as soon as the shot has left.
    RegisterBurst(std::string(FighterFxPrefabs::kMuzzlePrefix) + name, {0.16f, 0.6f, 1.3f},
                  [p](engine::GameObject& root) {
                      AddFxShape(root, "Flash", FxMesh::Glow({16.0f, 16.0f}, p.inner.WithAlpha(0.9f), Clear(p.outer)),
                                 FighterFxPrefabs::kFrontOrder);
                      AddFxShape(root, "Rays", FxMesh::Star(6, 3.0f, 20.0f, kWhiteHot, Clear(p.inner), 53u),
                                 FighterFxPrefabs::kFrontOrder + 1);
                  });
    // The orb gathering between the hands during the charge-up; kept by the move until the beam leaves.
    RegisterPulse(std::string(FighterFxPrefabs::kUltimateChargePrefix) + name, 7.0f, 0.18f, 200.0f,
                  [p](engine::GameObject& root) {
                      AddFxShape(root, "Halo", FxMesh::Glow({22.0f, 22.0f}, p.outer.WithAlpha(0.65f), Clear(p.outer)),
                                 FighterFxPrefabs::kFrontOrder);
                      AddFxShape(root, "Sparks", FxMesh::Star(8, 4.0f, 24.0f, p.inner.WithAlpha(0.9f), Clear(p.inner), 61u),
                                 FighterFxPrefabs::kFrontOrder + 1);
                      // The rim keeps an alpha of 0.4 instead of fading to nothing, which gives
                      // the orb a visible edge inside its halo.
                      AddFxShape(root, "Core", FxMesh::Glow({7.0f, 7.0f}, kWhiteHot, kWhiteHot.WithAlpha(0.4f)),
                                 FighterFxPrefabs::kFrontOrder + 2);
                  });
    // Flame only, and behind the fighter, so it does not cover the charging orb at kFrontOrder.
    RegisterPulse(std::string(FighterFxPrefabs::kUltimateAuraPrefix) + name, 5.0f, 0.07f, 0.0f,
                  [p](engine::GameObject& root) {
                      engine::GameObject* back = root.AddChild("Back");
                      back->transform().SetLocalPosition({0.0f, -44.0f, 0.0f});
                      AddFxShape(*back, "Flame", FxMesh::Flame(92.0f, 130.0f, 7, p.outer.WithAlpha(0.6f), p.inner.WithAlpha(0.4f), 71u),
                                 FighterFxPrefabs::kBehindOrder);
                  });
}

}  // namespace

// The groups use distinct paths, so their order does not matter.
void FighterFxPrefabs::Register() {
    RegisterImpacts();
    RegisterMotion();
    RegisterAuras();
    // Adds five prefabs per palette, three bursts and two pulses. Palette names must be unique,
    // because a repeated name would replace the earlier palette's effects.
    for (const EnergyPalette& palette : SkillPrefabs::Palettes()) RegisterEnergy(palette);
}

}  // namespace content
