#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

class GameObject;

/// What clicking an element by its path did.
struct UiPathClick {
    bool ok = false;                  // the element at the path received the click
    std::string error;                // why not: no such object, inactive, covered, no handler
    GameObject* target = nullptr;     // the element at the path
    GameObject* receiver = nullptr;   // the object whose handler took the click, if any
    glm::vec2 screenPoint{0.f};       // where the tap went
};

/// Drives the UI as a finger would, for tests and scripts: finds an element by its object path
/// ("Canvas/MainMenu/BtnPlay": a root object's name, then child names), taps the centre of its
/// rectangle through the event system, and reports whether the tap reached that element. A
/// covered or non-interactable element is tapped all the same; what lies on top takes the tap.
class UiTestDriver {
public:
    /// The active object at this path in the loaded scenes, or nullptr.
    static GameObject* FindByPath(std::string_view path);
    /// The screen point at the centre of an element's rectangle; false when it has none.
    static bool CenterOnScreen(const GameObject& element, glm::vec2& screen);
    /// True when a tap on the element at this path would reach it now: it is active, nothing
    /// lies on top of its centre and, when it is a button, the button takes presses. Otherwise
    /// false with the reason in `why`.
    static bool Tappable(std::string_view path, std::string& why);
    /// Taps the centre of the element at this path.
    static UiPathClick ClickPath(std::string_view path);
};

}  // namespace engine
