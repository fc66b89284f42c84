/*
 * Draws a "P1" tag from rectangles and a triangle and keeps it above the player's fighter. Build
 * makes a root with the PlayerMarker component and a "Shapes" child holding the drawing, each
 * shape once as a larger dark rim and once as a coloured face. LateUpdate then shows or hides the
 * child, and moves and scales the root. The tag's origin is the chevron's tip, so scaling leaves
 * the tip where it points.
 */
#include "game/content/battle/PlayerMarker.h"

#include <algorithm>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/ShapeRenderer.h"
#include "game/combat/BaseCharacter.h"
#include "game/effects/CameraFxHandle.h"
#include "game/match/InGameManager.h"

namespace content {
namespace {

using engine::Color;

constexpr Color kPlayerColour = Color::FromBytes(96, 232, 255);
constexpr Color kRim = Color::FromBytes(8, 12, 30, 235);
constexpr float kRimWidth = 1.1f;  // world units
// All rims share one order below all faces, so the rim of one bar cannot cover the face of the bar
// next to it.
constexpr int kRimOrder = 50;      // over the fighters and their sparks
constexpr int kFaceOrder = 51;

// The letters are blocks: bars of one stroke, laid out in the tag's own units.
struct Bar {
    // The lower left corner; AddBar turns it into a centre.
    glm::vec2 min;
    glm::vec2 size;
};
constexpr float kStroke = 2.0f;
constexpr float kLetterBottom = 7.5f;
constexpr float kLetterHeight = 8.0f;
constexpr float kLetterTop = kLetterBottom + kLetterHeight;

// The letters span x from -6.5 to 6.4, roughly centred over the tip. The P ends at -1 and the flag
// of the 1 starts at 1, so their rims of 1.1 just meet in the gap of 2.
std::vector<Bar> Letters() {
    const float pLeft = -6.5f, pWidth = 5.5f, pBowlBottom = kLetterBottom + 3.5f;
    const float oneStem = 2.8f;
    return {
        // P: stem, top, the bowl's lower bar and its right side.
        {{pLeft, kLetterBottom}, {kStroke, kLetterHeight}},
        {{pLeft, kLetterTop - kStroke}, {pWidth, kStroke}},
        {{pLeft, pBowlBottom}, {pWidth, kStroke}},
        {{pLeft + pWidth - kStroke, pBowlBottom}, {kStroke, kLetterTop - pBowlBottom}},
        // 1: stem, flag and foot.
        {{oneStem, kLetterBottom}, {kStroke, kLetterHeight}},
        {{oneStem - 1.8f, kLetterTop - kStroke - 0.6f}, {1.8f, kStroke}},
        {{oneStem - 1.6f, kLetterBottom}, {kStroke + 3.2f, kStroke * 0.8f}},
    };
}

// Growth is added on both sides, hence the factor of 2: the stem of the P, 2 by 8, gets a rim of
// 4.2 by 10.2 around the same centre.
void AddBar(engine::GameObject& parent, const std::string& name, const Bar& bar, float grow, Color colour, int order) {
    engine::GameObject* child = parent.AddChild(name);
    child->transform().SetLocalPosition({bar.min.x + bar.size.x * 0.5f, bar.min.y + bar.size.y * 0.5f, 0.0f});
    auto* shape = child->AddComponent<engine::ShapeRenderer>();
    shape->SetRectangle(bar.size + glm::vec2(2.0f * grow));
    shape->SetColor(colour);
    shape->SetSortingOrder(order);
}

void AddChevron(engine::GameObject& parent, const std::string& name, float grow, Color colour, int order) {
    engine::GameObject* child = parent.AddChild(name);
    auto* shape = child->AddComponent<engine::ShapeRenderer>();
    // Tip at the tag's origin, pointing down at the fighter.
    shape->SetPolygon({{-5.5f - grow * 1.6f, 5.0f + grow}, {5.5f + grow * 1.6f, 5.0f + grow}, {0.0f, -grow * 1.8f}});
    shape->SetColor(colour);
    shape->SetSortingOrder(order);
}

}  // namespace

std::unique_ptr<engine::GameObject> PlayerMarker::Build() {
    auto root = std::make_unique<engine::GameObject>(kName);
    engine::GameObject* shapes = root->AddChild("Shapes");
    AddChevron(*shapes, "ChevronRim", kRimWidth, kRim, kRimOrder);
    AddChevron(*shapes, "Chevron", 0.0f, kPlayerColour, kFaceOrder);
    const std::vector<Bar> bars = Letters();
    for (size_t i = 0; i < bars.size(); ++i) {
        AddBar(*shapes, "Rim" + std::to_string(i), bars[i], kRimWidth, kRim, kRimOrder);
        AddBar(*shapes, "Bar" + std::to_string(i), bars[i], 0.0f, kPlayerColour, kFaceOrder);
    }
    // Hidden until LateUpdate finds a fighter. Only the child is switched off; the root stays
    // active so that its LateUpdate can switch the child on again.
    shapes->SetActive(false);
    auto* marker = root->AddComponent<PlayerMarker>();
    marker->shapes_ = shapes;
    return root;
}

void PlayerMarker::LateUpdate() {
    engine::GameObject* shapes = shapes_.Get();
    if (!shapes) return;
    const InGameManager* manager = InGameManager::Current();
    const BaseCharacter* player = manager ? manager->playerP1.Get() : nullptr;
    const bool shown = player && player->gameObject().activeInHierarchy();
    if (shapes->activeSelf() != shown) shapes->SetActive(shown);
    if (!shown) return;
    float growth = 1.0f;
    if (const engine::Camera* camera = engine::Camera::main()) {
        // The tag never shrinks below its own size: a view at 0.8 of the rest size gives 1, one at
        // 1.2 gives 1.2, and one at twice the rest size stops at 1.5. Without a main camera the
        // growth stays 1.
        growth = std::clamp(camera->orthographicSize() / CameraFxHandle::kRestSize, 1.0f, kMaxGrowth);
    }
    const glm::vec3 at = player->transform().position();
    transform().SetPosition({at.x, at.y + kLift, at.z});
    transform().SetLocalScale({growth, growth, 1.0f});
}

}  // namespace content
