#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class Button;
class GameObject;
class Sprite;
class Text;
}  // namespace engine

namespace content {

// The pieces every menu screen is made of: the backdrop, the top bar with the screen's title and
// the zeni balance, the back button, badges and the tiles' background pictures.
class MenuLook {
public:
    static constexpr engine::Color kBadge = engine::Color::FromBytes(232, 52, 64);
    static constexpr engine::Color kGo = engine::Color::FromBytes(214, 120, 36);
    static constexpr engine::Color kHighlight = engine::Color::FromBytes(255, 196, 64);
    static constexpr engine::Color kBarColor = engine::Color::FromBytes(20, 26, 48);
    static constexpr float kBarHeight = 80.0f;  // canvas units

    // A detached view root filled with the backdrop and its light bands.
    static std::unique_ptr<engine::GameObject> Backdrop(const std::string& name);
    // The top bar; its title and balance texts are returned.
    struct Bar {
        engine::Text* title;
        engine::Text* zeni;
    };
    // Without the balance on screens that spend nothing (zeni is then null).
    static Bar TopBar(engine::GameObject& root, const std::string& title, bool withZeni = true);
    // The back button at the bottom-left.
    static engine::Button& BackButton(engine::GameObject& root, std::function<void()> onClick);
    // A red "!" badge at the top-right corner of a button, hidden until lit.
    static engine::GameObject& Badge(engine::GameObject& button, const std::string& name);
    // The tile backgrounds: normal and chosen.
    static std::shared_ptr<engine::Sprite> TileSprite(bool active);
    // Calls a member of a component while it lives.
    template <class T, class F>
    static std::function<void()> Call(T* target, F f) {
        engine::Ref<T> ref(target);
        return [ref, f] {
            if (T* t = ref.Get()) (t->*f)();
        };
    }
};

}  // namespace content
