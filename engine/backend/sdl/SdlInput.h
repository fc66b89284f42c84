#pragma once

#include <array>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/input/KeyBindings.h"
#include "engine/input/VirtualInput.h"

namespace engine {

/// Keyboard and game controllers into the virtual controls: bound keys push the axes and hold
/// the buttons, controllers (through SDL's controller database) drive the axes with the left
/// stick and the d-pad and hold buttons with their face, shoulder and trigger buttons. Escape,
/// the Android back key and a controller's back button hold the platform back button. A press
/// that a waiting BindingCapture takes reaches no control.
class SdlInput {
public:
    static constexpr float kStickDeadZone = 0.3f;    // of full deflection
    static constexpr float kTriggerPressed = 0.5f;   // of full pull

    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Takes bindings. A key or button name SDL does not know is skipped and reported (file,
    /// field and name); a control left with no usable key, or not bound at all, keeps its
    /// binding from `defaults` (the shipped file). Returns the problems, one line each.
    std::vector<std::string> Configure(const InputBindings& bindings, const InputBindings& defaults = {});
    /// Feeds one SDL event; returns true when it was a keyboard or controller event.
    bool HandleEvent(const SDL_Event& e);
    /// Opens every controller already plugged in.
    void OpenControllers();
    /// Lets go of everything (the window lost focus).
    void ReleaseAll();
    /// The controllers plugged in now.
    const std::vector<SDL_GameController*>& controllers() const { return controllers_; }

private:
    struct KeyAxis {
        InputId id;
        std::vector<SDL_Scancode> negative;
        std::vector<SDL_Scancode> positive;
    };
    struct KeyButton {
        InputId id;
        std::vector<SDL_Scancode> keys;
    };
    struct PadButton {
        InputId id;
        std::vector<SDL_GameControllerButton> buttons;
        std::vector<SDL_GameControllerAxis> triggers;
    };

    void RefreshKeyboard();
    void RefreshControllers();
    void Close(SDL_JoystickID id);

    std::vector<KeyAxis> keyAxes_;
    std::vector<KeyButton> keyButtons_;
    std::vector<PadButton> padButtons_;
    std::array<bool, SDL_NUM_SCANCODES> held_{};
    std::vector<SDL_GameController*> controllers_;
    // Presses a binding catch took: they hold nothing until they are let go.
    std::vector<SDL_GameControllerButton> caughtButtons_;
    std::vector<SDL_GameControllerAxis> caughtTriggers_;
    std::array<bool, 2> triggerDown_{};
    InputId horizontal_;
    InputId vertical_;
    InputId back_;
    InputId controllerLost_ = VirtualInput::Id(KeyBindings::kControllerLostButton);
};

}  // namespace engine
