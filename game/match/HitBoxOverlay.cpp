/*
 * Draws the boxes of two fighters as coloured outlines, rebuilt every frame into a single mesh.
 * Track looks the colliders up by name and keeps references; LateUpdate then turns the world
 * corners of each active one into bars through AddOutline and hands the result to the shape
 * renderer that Awake found or added. Before Track has run the references are empty, so nothing is
 * drawn.
 */
#include "game/match/HitBoxOverlay.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ShapeRenderer.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/FighterAnimator.h"
#include "game/core/AExtentionMethod.h"

namespace {

constexpr const char* kBodyName = "BODY";

// A fighter without such a child, or a child without a box collider, gives null; LateUpdate skips
// that box.
engine::BoxCollider2D* BoxNamed(BaseCharacter& fighter, const char* name) {
    engine::Transform* found = AFramework::AExtentionMethod::FindDeepChild(fighter.transform(), name);
    return found ? found->gameObject().GetComponent<engine::BoxCollider2D>() : nullptr;
}

}  // namespace

void HitBoxOverlay::Awake() {
    engine::ShapeRenderer* shape = gameObject().GetComponent<engine::ShapeRenderer>();
    if (!shape) shape = gameObject().AddComponent<engine::ShapeRenderer>();
    shape->SetSortingOrder(kSortingOrder);
    shape->SetColor(engine::Color::White());
    shape_ = shape;
}

void HitBoxOverlay::Track(BaseCharacter& player, BaseCharacter& dummy) {
    BaseCharacter* both[] = {&player, &dummy};
    // Slot 0 is the player and slot 1 the dummy. Calling again overwrites both slots, so the
    // overlay can move on to other fighters.
    for (size_t i = 0; i < fighters_.size(); ++i) {
        fighters_[i].hurt = BoxNamed(*both[i], kBodyName);
        fighters_[i].strike = BoxNamed(*both[i], FighterAnimator::kAttackColliderName);
    }
}

// Appends to the three lists and never clears them, which lets several boxes share one mesh. Each
// call adds 16 positions, 16 colours and 24 indices.
void HitBoxOverlay::AddOutline(const std::array<glm::vec2, 4>& corners, float width, engine::Color color,
                               std::vector<glm::vec2>& positions, std::vector<engine::Color>& colors,
                               std::vector<std::uint16_t>& indices) {
    const glm::vec2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec2 a = corners[i];
        // The modulo closes the loop: the last edge runs from corner 3 back to corner 0.
        const glm::vec2 b = corners[(i + 1) % 4];
        // Each edge a bar of the given width, drawn inward so the outline hugs the box.
        const glm::vec2 inA = a + glm::normalize(centre - a) * width;
        // The width is measured along the line to the centre. For a 10 by 10 box at the origin and
        // width 1.2, corner (0, 0) gets its inner point at about (0.85, 0.85).
        const glm::vec2 inB = b + glm::normalize(centre - b) * width;
        // Taken before the insert, so it is the index of this bar's first vertex. Two fighters
        // with two boxes each reach 64 vertices at most, well within 16 bits.
        const auto base = static_cast<std::uint16_t>(positions.size());
        positions.insert(positions.end(), {a, b, inB, inA});
        colors.insert(colors.end(), {color, color, color, color});
        indices.insert(indices.end(),
                       {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2), base,
                        static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)});
    }
}

void HitBoxOverlay::LateUpdate() {
    engine::ShapeRenderer* shape = shape_.Get();
    if (!shape) return;
    // The overlay's object stays at the world origin, so mesh points are world points.
    transform().SetPosition(glm::vec3(0.0f, 0.0f, transform().position().z));
    positions_.clear();
    colors_.clear();
    indices_.clear();
    hurtDrawn_ = strikeDrawn_ = 0;
    for (const Boxes& boxes : fighters_) {
        if (const engine::BoxCollider2D* hurt = boxes.hurt.Get(); hurt && hurt->isActiveAndEnabled()) {
            AddOutline(hurt->worldBox().Corners(), kLineWidth, kHurtColor, positions_, colors_, indices_);
            ++hurtDrawn_;
        }
        if (const engine::BoxCollider2D* strike = boxes.strike.Get(); strike && strike->isActiveAndEnabled()) {
            AddOutline(strike->worldBox().Corners(), kLineWidth, kStrikeColor, positions_, colors_, indices_);
            ++strikeDrawn_;
        }
    }
    // With no active box the renderer is hidden and keeps its old mesh, which is replaced before
    // it is shown again.
    if (positions_.empty()) {
        shape->SetEnabled(false);
        return;
    }
    shape->SetEnabled(true);
    shape->SetMesh(positions_, colors_, indices_);
}

// The renderer is a separate component and would go on showing the last outlines if only the
// overlay were disabled.
void HitBoxOverlay::OnDisable() {
    if (engine::ShapeRenderer* shape = shape_.Get()) shape->SetEnabled(false);
}
