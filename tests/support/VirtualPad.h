#pragma once

#include <SDL.h>

namespace engine {
class SdlInput;
}

namespace testing_support {

/// SDL itself under its dummy video driver, for tests of the SDL input back-end: events, the
/// game-controller subsystem and SDL's virtual joysticks, with joystick events allowed without
/// a focused window. One at a time; SDL is shut down again when it goes.
class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    /// False (with SDL's reason in `error`) when SDL could not start.
    bool ok() const { return ok_; }
    const char* error() const { return error_; }

    /// Lets SDL turn device changes into events and hands every queued event to `input`.
    static void Pump(engine::SdlInput& input);

private:
    bool ok_ = false;
    const char* error_ = "";
};

/// A controller plugged in through SDL's virtual joystick driver: every standard button and
/// axis, recognised by SDL's controller database as a game controller.
class VirtualPad {
public:
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool attached() const { return joystick_ != nullptr; }
    /// Presses or lets go of a controller button.
    void Button(SDL_GameControllerButton button, bool down);
    /// Moves an axis, -32768 ... 32767 (triggers rest at -32768, fully pulled at 32767).
    void Axis(SDL_GameControllerAxis axis, Sint16 value);
    /// Unplugs the controller (also done when it goes).
    void Unplug();

private:
    int deviceIndex_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

}  // namespace testing_support
