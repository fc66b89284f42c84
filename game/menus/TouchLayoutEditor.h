#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "game/match/OnScreenControlsLayout.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Scrollbar;
class Text;
}  // namespace engine

class FighterWidget;
class OnScreenControlsPiece;

// The touch layout screen of the settings: the fight's stick and buttons over a dimmed fight,
// each moved, resized and made more or less opaque by the player, then saved for this device.
//
// By touch or mouse: drag a control to move it; drag the square at its corner, or pinch it with
// two fingers, to resize it. With keys or a controller: the focus picks a control, Enter or A
// takes it, the arrows (d-pad, stick) move it, +/- (the shoulder buttons) resize it, Enter or A
// puts it down and Escape or B puts it back where it was. The opacity slider and its -/+ buttons
// work on the chosen control. A control put down over another one (beyond a small margin) goes
// back where it came from, and the screen says why. Back with unsaved changes asks whether to
// save them, drop them or keep editing.
class TouchLayoutEditor : public engine::Component {
public:
    static constexpr float kKeyStep = 10.0f;         // canvas units an arrow push moves a control
    static constexpr float kSizeStep = 8.0f;          // canvas units a +/- press adds or takes
    static constexpr float kOpacityStep = 0.1f;
    static constexpr float kRepeatDelay = 0.4f;      // real seconds before a held arrow repeats
    static constexpr float kRepeatInterval = 0.08f;  // real seconds between repeats
    static constexpr float kHandleSize = 34.0f;      // canvas units of the resize square
    static constexpr const char* kBiggerButton = "LAYOUT_BIGGER";
    static constexpr const char* kSmallerButton = "LAYOUT_SMALLER";

    // The parts of one control on this screen, in OnScreenControlsLayout::Defaults() order.
    struct Part {
        engine::Ref<OnScreenControlsPiece> piece;
        engine::Ref<engine::Button> focus;      // what the keyboard's focus lands on
        engine::Ref<engine::GameObject> cancel; // the back button while the control is taken
        engine::Ref<engine::Image> mark;        // the ring round the chosen control
        engine::Ref<engine::GameObject> handle; // the resize square of the chosen control
    };
    std::vector<Part> parts;
    engine::Ref<engine::GameObject> returnTo;  // the screen Back goes to
    engine::Ref<engine::CanvasGroup> chrome;   // the title, the buttons and the slider
    engine::Ref<engine::Text> info;
    engine::Ref<engine::Text> chosen;
    engine::Ref<engine::Scrollbar> opacity;
    engine::Ref<engine::GameObject> prompt;
    std::vector<engine::Ref<FighterWidget>> fighters;  // the player's fighter and an opponent

    // Shows the screen with this device's layout as saved.
    void Open();
    // The layout as it stands on the screen, the one saved for this device, and their key.
    const std::vector<OnScreenControlsLayout::Control>& layout() const { return layout_; }
    const std::vector<OnScreenControlsLayout::Control>& saved() const { return saved_; }
    const std::string& deviceKey() const { return deviceKey_; }
    bool dirty() const;
    int selected() const { return selected_; }
    bool taken() const { return taken_; }
    bool promptShown() const;

    // A control's focus button was pressed: takes it, or puts the taken one down.
    void OnControlPressed(int index);
    // Escape or B while a control is taken: it goes back where it was.
    void OnTakenCancel();
    void OnBigger();
    void OnSmaller();
    void OnOpacityChanged(float value);
    void OnOpacityLess();
    void OnOpacityMore();
    void OnReset();
    void OnSave();
    // Leaves, or asks first when there are unsaved changes.
    void OnBack();
    void OnPromptSave();
    void OnPromptDiscard();
    void OnPromptStay();

    // From the screen's surface (TouchLayoutSurface), in screen points.
    void PointerDown(const engine::PointerEventData& e);
    void PointerDrag(const engine::PointerEventData& e);
    void PointerUp(const engine::PointerEventData& e);

    void Update() override;

private:
    enum class Drag { None, Move, Resize, Pinch };

    void Select(int index);
    void Take(int index);
    // Puts the taken or dragged control down: kept where it is unless it covers another one.
    void PutDown();
    void Release();
    void ResizeBy(float delta);
    void Leave();
    void Say(const std::string& message);
    void Show();
    int HitControl(glm::vec2 canvas) const;
    bool HitHandle(glm::vec2 canvas) const;

    std::vector<OnScreenControlsLayout::Control> layout_;
    std::vector<OnScreenControlsLayout::Control> saved_;
    std::vector<OnScreenControlsLayout::Control> before_;  // as it was when the control was taken
    std::string deviceKey_;
    int selected_ = 0;
    bool taken_ = false;
    Drag drag_ = Drag::None;
    int dragPointer_ = 0;
    glm::vec2 dragOffset_{0.0f};
    std::map<int, glm::vec2> pointers_;  // canvas points of the pointers down on the surface
    int pinchPointer_ = 0;
    float pinchStartDistance_ = 1.0f;
    float pinchStartSize_ = 0.0f;
    glm::ivec2 held_{0};
    float heldFor_ = 0.0f;
    float sinceRepeat_ = 0.0f;
};
