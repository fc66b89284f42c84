#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace content {

// A round UI picture drawn from triangles: a ring or disc cut into equal coloured sectors, the
// first centred at `firstDegrees` and the others following clockwise. The lucky wheel's face,
// its hub and the round badges of the reward screens.
class GiftDisc : public engine::Graphic {
public:
    std::vector<engine::Color> sectors{engine::Color::White()};
    float outerRadius = 50.0f;  // canvas units
    float innerRadius = 0.0f;   // canvas units; above 0 makes a ring
    float firstDegrees = 90.0f;

    void Draw(engine::DrawContext& ctx) const override;
};

// The layout calls the reward screens share, on top of UiBuild's.
class GiftUiParts {
public:
    static constexpr engine::Color kGold = engine::Color::FromBytes(255, 196, 64);
    static constexpr engine::Color kClaim = engine::Color::FromBytes(56, 150, 86);
    static constexpr engine::Color kSponsor = engine::Color::FromBytes(200, 120, 30);
    static constexpr engine::Color kDone = engine::Color::FromBytes(90, 98, 124);

    // A button of this size with a caption; returns the button.
    static engine::Button& SizedButton(engine::GameObject& parent, std::string name, std::string caption, glm::vec2 size,
                                       glm::vec2 offset, engine::Color color, std::function<void()> onClick);
    // A dimmed full-screen root with a framed "Content" panel and a title along its top.
    struct Frame {
        engine::GameObject* root = nullptr;
        engine::GameObject* content = nullptr;
    };
    static std::unique_ptr<engine::GameObject> DialogFrame(const std::string& name, const std::string& title,
                                                           glm::vec2 size, Frame& frame);
    // A disc (or ring) picture on a new child.
    static GiftDisc& Disc(engine::GameObject& parent, std::string name, float radius, glm::vec2 offset,
                          engine::Color color);
};

// Runs a member of a component through a handle, so a destroyed screen is never called.
template <class T, class Handler>
std::function<void()> CallOn(T* target, Handler handler) {
    engine::Ref<T> ref(target);
    return [ref, handler] {
        if (ref) (ref.Get()->*handler)();
    };
}

}  // namespace content
