/*
 * Builds small composite widgets from the UiBuild primitives and returns references to objects
 * placed under the given parent. A button is a coloured face with a bold caption child, and
 * CaptionOf finds that child again so a screen can change its words later.
 */
#include "game/content/economy/EconomyUi.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/boot/UiBuild.h"

namespace content {

engine::Button& EconomyUi::Button(engine::GameObject& parent, std::string name, std::string caption, glm::vec2 size,
                                  glm::vec2 offset, engine::Color color, std::function<void()> onClick,
                                  int fontSize) {
    engine::GameObject& object = UiBuild::Centered(parent, std::move(name), size, offset);
    engine::Image& face = UiBuild::Fill(object, color);
    engine::Button* button = object.AddComponent<engine::Button>();
    button->SetTargetGraphic(&face);
    // An empty function adds no listener, so a caller may pass nullptr for a button that only
    // shows a state.
    if (onClick) button->onClick().AddListener(std::move(onClick));
    engine::Text& label = UiBuild::Label(object, "Caption", std::move(caption), fontSize, size, glm::vec2(0.0f));
    label.SetFontStyle(engine::FontStyle::Bold);
    return *button;
}

engine::Text& EconomyUi::CaptionOf(engine::Button& button) {
    // Needs a Text among the button's children, because the result of the search is dereferenced
    // directly.
    return *button.gameObject().GetComponentInChildren<engine::Text>(true);
}

engine::GameObject& EconomyUi::Badge(engine::GameObject& parent, std::string name, std::string symbol,
                                     engine::Color color, float size, glm::vec2 offset) {
    engine::GameObject& badge = UiBuild::Centered(parent, std::move(name), glm::vec2(size), offset);
    // With raycasts off, the square itself doesn't catch clicks meant for what lies behind it.
    UiBuild::Fill(badge, color).SetRaycastTarget(false);
    // The font size is cut to a whole number: a 64-unit badge gives 44.8, so 44.
    engine::Text& mark = UiBuild::Label(badge, "Symbol", std::move(symbol), static_cast<int>(size * 0.7f),
                                        glm::vec2(size), glm::vec2(0.0f), UiBuild::kBackdrop);
    mark.SetFontStyle(engine::FontStyle::Bold);
    return badge;
}

}  // namespace content
