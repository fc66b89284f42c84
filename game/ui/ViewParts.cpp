/*
 * Changes the parts of a screen through handles, resolving each handle at the moment of the call
 * and doing nothing when it yields null.
 */
#include "game/ui/ViewParts.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ViewParts {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) { Show(object.Get(), shown); }

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the whole game object, so other components on it appear and disappear with this part.
void Show(const engine::Ref<engine::Component>& part, bool shown) {
    if (engine::Component* c = part.Get()) c->gameObject().SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}

void Clickable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

}  // namespace ViewParts
