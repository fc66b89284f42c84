/*
 * Registers the prefabs for the energy blasts, the big beams, the counter projectile and the thin
 * beam. Register names the physics layer, then hands Resources a builder lambda for each path. A
 * builder makes a tagged root with its skill component and a box collider, then hangs sprite
 * children on it through Piece; for beams it also gives the children's transforms to the
 * component. The sprites come from SkillArt through holders that the builders capture, so
 * instances of a template share their pictures.
 */
#include "game/content/skills/SkillPrefabs.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerNames.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/content/skills/SkillArt.h"
#include "game/effects/ScrollTexture.h"
#include "game/skills/BaseSkill.h"
#include "game/skills/CounterKi.h"
#include "game/skills/FingerBeam.h"
#include "game/skills/KiBlast.h"
#include "game/skills/Vortha.h"

namespace content {
namespace {

// A palette's name ends both its prefab paths and its picture names, and SkillArt caches pictures
// by name. Names must therefore stay unique, also against the two single palettes below: a second
// "Blue" with other colours would be given the first one's pictures.
constexpr std::array<EnergyPalette, 6> kPalettes{{
    {"Blue", engine::Color::FromBytes(150, 225, 255), engine::Color::FromBytes(30, 110, 255)},
    {"Gold", engine::Color::FromBytes(255, 244, 160), engine::Color::FromBytes(255, 165, 20)},
    {"Purple", engine::Color::FromBytes(232, 180, 255), engine::Color::FromBytes(140, 50, 255)},
    {"Red", engine::Color::FromBytes(255, 180, 150), engine::Color::FromBytes(235, 30, 40)},
    {"Green", engine::Color::FromBytes(200, 255, 170), engine::Color::FromBytes(40, 205, 80)},
    {"Pink", engine::Color::FromBytes(255, 190, 235), engine::Color::FromBytes(235, 60, 175)},
}};

// The counter's strike is pale spirit light; the thin beam a hot violet.
constexpr EnergyPalette kCounterPalette{"Spirit", engine::Color::FromBytes(255, 250, 215),
                                        engine::Color::FromBytes(255, 205, 90)};
constexpr EnergyPalette kFingerPalette{"Violet", engine::Color::FromBytes(255, 200, 255),
                                       engine::Color::FromBytes(200, 40, 255)};

// A blast's pieces from the trail to the tip in its local space, world units.
constexpr glm::vec3 kTrailPosition{2.0f, 0.0f, 0.0f};

// Pictures painted on the first build of a template and shared by all its instances.
template <class Paint>
class LazySprite {
public:
    explicit LazySprite(Paint paint) : paint_(std::move(paint)) {}
    const std::shared_ptr<engine::Sprite>& Get() {
        // The holder keeps the first picture it gets, even if UnseenPictures changes later;
        // registering the templates again makes fresh holders that ask SkillArt anew.
        if (!sprite_) sprite_ = paint_();
        return sprite_;
    }

private:
    Paint paint_;
    std::shared_ptr<engine::Sprite> sprite_;
};

// Returns a shared pointer so that copies of a builder lambda reach the same holder. It also lets
// those non-mutable lambdas call the non-const Get: the captured pointer is const, the holder
// behind it is not.
template <class Paint>
std::shared_ptr<LazySprite<Paint>> Lazy(Paint paint) {
    return std::make_shared<LazySprite<Paint>>(std::move(paint));
}

std::unique_ptr<engine::GameObject> SkillRoot(const std::string& name, const char* tag) {
    auto root = std::make_unique<engine::GameObject>(name);
    root->SetTag(tag);
    root->SetLayer(SkillPrefabs::kSkillLayer);
    return root;
}

// The child belongs to the parent, so the returned reference is good only while the parent lives.
// The offset is added to kSortingOrder: a beam head with 2 draws at 32, over its body at 30.
engine::GameObject& Piece(engine::GameObject& parent, const char* name, std::shared_ptr<engine::Sprite> sprite,
                          int sortingOffset, glm::vec3 localPosition = glm::vec3(0.0f)) {
    engine::GameObject& piece = *parent.AddChild(name);
    piece.SetLayer(SkillPrefabs::kSkillLayer);
    piece.transform().SetLocalPosition(localPosition);
    auto* renderer = piece.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(SkillPrefabs::kSortingOrder + sortingOffset);
    renderer->SetBlend(engine::RenderBlend::Additive);  // blasts and beams are light
    return piece;
}

// Blasts and the counter share this layout and differ in component, palette, collider and ball
// painter. The collider is smaller than the picture: 12 units against a 32-unit orb for a blast, 9
// against 16 for the counter.
template <class Projectile>
void RegisterProjectile(const std::string& path, const EnergyPalette& palette, float colliderSize,
                        std::shared_ptr<engine::Sprite> (*paintBall)(const EnergyPalette&)) {
    // The painters copy the palette because they run on the first build, after this call's
    // reference may be gone.
    auto ball = Lazy([palette, paintBall] { return paintBall(palette); });
    auto trail = Lazy([palette] { return SkillArt::BlastTrail(palette); });
    engine::Resources::RegisterPrefab(path, engine::Prefab(path, [path, colliderSize, ball, trail] {
        auto root = SkillRoot(path, BaseSkill::kBlastTag);
        root->AddComponent<Projectile>();
        root->AddComponent<engine::BoxCollider2D>(glm::vec2(colliderSize));
        // The trail's pivot is its right edge, so at x = 2 its 34 units span -32 to 2 and its
        // bright end lies beneath the ball.
        Piece(*root, "Trail", trail->Get(), 0, kTrailPosition);
        Piece(*root, "Ball", ball->Get(), 1);
        return root;
    }));
}

void RegisterBeam(const EnergyPalette& palette) {
    const std::string path = SkillPrefabs::BeamPath(palette);
    auto start = Lazy([palette] { return SkillArt::BeamStart(palette); });
    auto body = Lazy([palette] { return SkillArt::BeamBody(palette); });
    auto head = Lazy([palette] { return SkillArt::BeamHead(palette); });
    engine::Resources::RegisterPrefab(path, engine::Prefab(path, [path, start, body, head] {
        auto root = SkillRoot(path, BaseSkill::kBeamTag);
        auto* beam = root->AddComponent<Vortha>();
        beam->moveSpeed = SkillPrefabs::kBeamMoveSpeed;
        beam->height = SkillPrefabs::kBeamHitHeight;
        const float startWidth = SkillArt::kBeamStartWidth;
        // At launch the beam is 28 + 52 = 80 units long. The box is that wide and shifted by half
        // of it, so it covers 0 to 80 ahead of the root instead of being centred on it.
        const float launchLength = SkillArt::kBeamStartWidth + SkillArt::kBeamHeadWidth;
        root->AddComponent<engine::BoxCollider2D>(glm::vec2(launchLength, SkillPrefabs::kBeamHitHeight),
                                                  glm::vec2(launchLength * 0.5f, 0.0f));
        // The body under the ends, so the muzzle flare and the head sit on top of it.
        engine::GameObject& mid = Piece(*root, "MidPoint", body->Get(), 0, {startWidth, 0.0f, 0.0f});
        mid.AddComponent<ScrollTexture>()->scrollSpeed = SkillPrefabs::kBeamBodyScroll;
        // These pointers lead into children that root owns. Returning root moves only the
        // unique_ptr, not the objects, so they stay valid.
        beam->midPoint = &mid.transform();
        beam->startPoint = &Piece(*root, "StartPoint", start->Get(), 1).transform();
        // The head's pivot is one unit short of its right edge, so placed at 80 it spans 29 to 81.
        // The single body tile spans 28 to 60 and runs under it without a gap.
        beam->endPoint = &Piece(*root, "EndPoint", head->Get(), 2, {launchLength, 0.0f, 0.0f}).transform();
        return root;
    }));
}

void RegisterFingerBeam() {
    const std::string path = SkillPrefabs::kFingerBeamPath;
    auto start = Lazy([] { return SkillArt::FingerStart(kFingerPalette); });
    auto body = Lazy([] { return SkillArt::FingerBody(kFingerPalette); });
    auto tip = Lazy([] { return SkillArt::FingerTip(kFingerPalette); });
    engine::Resources::RegisterPrefab(path, engine::Prefab(path, [path, start, body, tip] {
        auto root = SkillRoot(path, BaseSkill::kBeamTag);
        auto* beam = root->AddComponent<FingerBeam>();
        beam->moveSpeed = SkillPrefabs::kFingerBeamMoveSpeed;
        const float startWidth = SkillArt::kFingerStartWidth;
        // 10 + 16 + 12 = 38 units: the flare covers 0 to 10, the body tile 10 to 26 and the tip,
        // whose pivot is its right edge, 26 to 38, so the pieces meet end to end.
        const float launchLength = SkillArt::kFingerStartWidth + SkillArt::kFingerBodyWidth + SkillArt::kFingerTipWidth;
        root->AddComponent<engine::BoxCollider2D>(glm::vec2(launchLength, SkillPrefabs::kFingerBeamHitHeight),
                                                  glm::vec2(launchLength * 0.5f, 0.0f));
        // There is no ScrollTexture here: the thin body's picture is the same along its whole
        // length, so scrolling would not show.
        beam->midPoint = &Piece(*root, "MidPoint", body->Get(), 0, {startWidth, 0.0f, 0.0f}).transform();
        beam->startPoint = &Piece(*root, "StartPoint", start->Get(), 1).transform();
        beam->endPoint = &Piece(*root, "EndPoint", tip->Get(), 2, {launchLength, 0.0f, 0.0f}).transform();
        return root;
    }));
}

}  // namespace

// The span views a constant with static storage, so callers may keep it for the whole run.
std::span<const EnergyPalette> SkillPrefabs::Palettes() { return kPalettes; }

std::string SkillPrefabs::BlastPath(const EnergyPalette& palette) {
    return std::string(kBlastPrefix) + std::string(palette.name);
}

std::string SkillPrefabs::BeamPath(const EnergyPalette& palette) {
    return std::string(kBeamPrefix) + std::string(palette.name);
}

void SkillPrefabs::Register() {
    // The name is set only when it does not already map to this layer, so a repeated call leaves
    // the layer names alone.
    if (engine::LayerNames::NameToLayer(kSkillLayerName) != kSkillLayer) {
        engine::LayerNames::SetName(kSkillLayer, kSkillLayerName);
    }
    // Six palettes give a blast and a beam each; with the counter and the thin beam that makes 14
    // templates.
    for (const EnergyPalette& palette : kPalettes) {
        RegisterProjectile<KiBlast>(BlastPath(palette), palette, kBlastColliderSize, &SkillArt::BlastOrb);
        RegisterBeam(palette);
    }
    RegisterProjectile<CounterKi>(kCounterKiPath, kCounterPalette, kCounterColliderSize, &SkillArt::CounterOrb);
    RegisterFingerBeam();
}

}  // namespace content
