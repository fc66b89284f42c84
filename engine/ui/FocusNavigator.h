#pragma once

#include <functional>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

class Button;
class GameObject;
class World;

/// Keyboard and controller focus for the UI: one focused Button at a time, chosen inside a scope
/// (the screen in front: the game names it through SetScopeProvider, typically the top dialog or
/// else the current view). Everything below works for every Button in the scope without code of
/// the screen's own; screens only build buttons.
///
/// Input, read once per frame right after the input latch (virtual controls, see VirtualInput):
/// - "Horizontal" / "Vertical" (arrow keys, WASD, d-pad, left stick) move the focus to the nearest
///   usable button in that direction (spatial navigation: the candidate whose centre lies ahead
///   with the smallest distance along the direction plus twice the sideways offset). Holding a
///   direction repeats after kRepeatDelay, then every kRepeatInterval (real time: a paused game
///   still navigates). Nothing lies ahead: the focus stays.
/// - kSubmitButton ("SUBMIT": Enter, controller A) presses the focused button (Button::Press).
/// - kBackButton ("BACK": Escape, Android back, controller back) presses the scope's back button
///   (Button::isBackButton, or a name ending in "Back", "Close" or "Cancel", or "BtnNo"); with
///   none, the back fallback runs (SetBackFallback), e.g. a fight opens its pause screen.
/// - kCancelButton ("CANCEL": controller B) presses the scope's back button only; it never runs
///   the fallback, so a controller's B stays free for the fight when no screen is in front.
///
/// A usable button is active in the hierarchy, enabled and interactable. A button hidden by a
/// ScrollRect stays usable: focusing it scrolls its list until it shows (ScrollRect::ScrollIntoView).
/// When the scope changes, or the focused button stops being usable, the focus goes to the button
/// last focused in that scope object if it is still usable, else to the first usable button in
/// hierarchy order that is not a back button, else to the first usable one.
///
/// The focused button carries a visible frame: a child object named kFrameName (four edges,
/// never hit by the pointer), created on first focus and shown only while it holds the focus.
/// A pointer tap on a button of the scope moves the focus there.
class FocusNavigator {
public:
    static constexpr std::string_view kSubmitButton = "SUBMIT";
    static constexpr std::string_view kBackButton = "BACK";
    static constexpr std::string_view kCancelButton = "CANCEL";
    static constexpr const char* kFrameName = "FocusFrame";
    static constexpr float kAxisThreshold = 0.5f;    // axis value that counts as a push
    static constexpr float kRepeatDelay = 0.4f;      // real seconds before a held push repeats
    static constexpr float kRepeatInterval = 0.15f;  // real seconds between repeats
    static constexpr float kFrameWidth = 4.f;        // canvas units of each edge
    static constexpr float kFrameOutset = 6.f;       // canvas units the frame stands off the button

    /// Returns the root of the screen in front, or nullptr when no screen takes the focus.
    using ScopeProvider = std::function<GameObject*()>;
    /// Runs when BACK finds no back button in the scope (scope may be nullptr).
    using BackFallback = std::function<void(GameObject* scope)>;

    /// Who names the scope; nullptr: no scope, the navigator does nothing.
    static void SetScopeProvider(ScopeProvider provider);
    static void SetBackFallback(BackFallback fallback);

    /// The focused button, or nullptr.
    static Button* focused();
    /// The scope of the latest update, or nullptr.
    static GameObject* scope();
    /// Focuses a button (shows its frame, scrolls it into view); nullptr clears the focus.
    static void Focus(Button* button);
    /// Moves the focus one step in a direction (x right, y up); false when nothing lies ahead.
    static bool Move(glm::vec2 direction);
    /// Presses the focused button; false when there is none or it did not take the press.
    static bool Submit();
    /// What BACK does; withFallback false is what CANCEL does. True when a back button was pressed
    /// or the fallback ran.
    static bool Back(bool withFallback = true);
    /// The scope's back button, or nullptr.
    static Button* BackButtonIn(GameObject& scope);
    /// True when this button counts as a back button (its flag or its name).
    static bool IsBackButton(const Button& button);

    /// A pointer tapped this button: it takes the focus when it lies in the scope.
    static void NotePointerPress(Button& button);
    /// Re-reads the scope and fixes the focus (also done by Tick).
    static void Refresh();
    /// Reads the virtual controls once and acts; the installed system calls it each frame.
    static void Tick();
    /// Hooks Tick into the world's input phase (after the latch).
    static void Install(World& world);
    /// Forgets the focus, the remembered focus per scope, the providers and the held direction.
    static void Reset();
};

}  // namespace engine
