#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class BoxCollider2D;
class ShapeRenderer;
}  // namespace engine
class BaseCharacter;

// The training room's hit-box overlay: every fighter's hurt box (the body the opponent's strikes
// look for) and its attack box while a strike has it out, drawn in the world as outlines of two
// colours, exactly where the physics queries see them this frame.
class HitBoxOverlay : public engine::Component {
public:
    static constexpr engine::Color kHurtColor = engine::Color::FromBytes(80, 200, 255);
    static constexpr engine::Color kStrikeColor = engine::Color::FromBytes(255, 70, 60);
    static constexpr float kLineWidth = 1.2f;  // world units
    static constexpr int kSortingOrder = 900;  // above the fighters and their sparks

    // Follows these fighters' boxes (their body and attack boxes are found by name).
    void Track(BaseCharacter& player, BaseCharacter& dummy);

    // The outlines drawn in the last frame: hurt boxes and attack boxes.
    int hurtBoxesDrawn() const { return hurtDrawn_; }
    int strikeBoxesDrawn() const { return strikeDrawn_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    // The outline of four corners as a mesh of four bars: positions and triangle indices added.
    static void AddOutline(const std::array<glm::vec2, 4>& corners, float width, engine::Color color,
                           std::vector<glm::vec2>& positions, std::vector<engine::Color>& colors,
                           std::vector<std::uint16_t>& indices);

private:
    struct Boxes {
        engine::Ref<engine::BoxCollider2D> hurt;
        engine::Ref<engine::BoxCollider2D> strike;
    };
    std::array<Boxes, 2> fighters_;
    engine::Ref<engine::ShapeRenderer> shape_;
    std::vector<glm::vec2> positions_;
    std::vector<engine::Color> colors_;
    std::vector<std::uint16_t> indices_;
    int hurtDrawn_ = 0;
    int strikeDrawn_ = 0;
};
