#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Text;
}  // namespace engine

// What every screen does to the parts it keeps by handle: show or hide one, set a label, let a
// button be pressed. A part that was never built, or went with its screen, is passed over, so a
// screen can refresh whatever its prefab holds.
namespace ViewParts {

// Shows or hides the object.
void Show(const engine::Ref<engine::GameObject>& object, bool shown);
void Show(engine::GameObject* object, bool shown);
// Shows or hides the object a label, a button or a banner's transform sits on.
void Show(const engine::Ref<engine::Component>& part, bool shown);
// Sets the label's text.
void Write(const engine::Ref<engine::Text>& label, const std::string& text);
// Lets the button be pressed, or greys it out.
void Clickable(const engine::Ref<engine::Button>& button, bool on);

// The k-th part of a row of parts (a day, a quest line), or nullptr when the row is shorter.
template <class T>
T* At(const std::vector<engine::Ref<T>>& parts, int k) {
    return k >= 0 && k < static_cast<int>(parts.size()) ? parts[static_cast<size_t>(k)].Get() : nullptr;
}

}  // namespace ViewParts
