#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace content {

// The few shapes the economy screens share: sized buttons, the currency badges and a click that
// reaches a component only while it lives.
class EconomyUi {
public:
    static constexpr engine::Color kZeniGold = engine::Color::FromBytes(255, 196, 64);
    static constexpr engine::Color kDiamondBlue = engine::Color::FromBytes(96, 200, 255);
    static constexpr engine::Color kAdvertGreen = engine::Color::FromBytes(96, 210, 128);
    static constexpr engine::Color kLocked = engine::Color::FromBytes(0, 0, 0, 150);
    static constexpr engine::Color kBuy = engine::Color::FromBytes(44, 140, 84);

    // A button of this size with a caption.
    static engine::Button& Button(engine::GameObject& parent, std::string name, std::string caption, glm::vec2 size,
                                  glm::vec2 offset, engine::Color color, std::function<void()> onClick,
                                  int fontSize = 24);
    // The caption label of a button made here.
    static engine::Text& CaptionOf(engine::Button& button);
    // A small square badge with a symbol: "Z" gold for zeni, a diamond, a play mark for adverts.
    static engine::GameObject& Badge(engine::GameObject& parent, std::string name, std::string symbol,
                                     engine::Color color, float size, glm::vec2 offset);

    template <class T, class Handler>
    static std::function<void()> Call(T* target, Handler handler) {
        engine::Ref<T> ref(target);
        return [ref, handler] {
            if (ref) (ref.Get()->*handler)();
        };
    }
};

}  // namespace content
