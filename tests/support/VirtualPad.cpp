/*
 * Feeds made-up controller input through SDL's own event path to the input back-end under test. A
 * session starts SDL, a pad then attaches a virtual joystick, its setters store button and axis
 * states, and Pump turns those into events for the back-end. The pad must go before the session,
 * since its cleanup still calls SDL.
 */
#include "support/VirtualPad.h"

#include "engine/backend/sdl/SdlInput.h"

namespace testing_support {

SdlSession::SdlSession() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        error_ = SDL_GetError();
        return;
    }
    ok_ = true;
    // Whatever start-up queued (a real pad on the test machine) is not the test's.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

SdlSession::~SdlSession() {
    if (ok_) SDL_Quit();
}

void SdlSession::Pump(engine::SdlInput& input) {
    // States set on a virtual joystick surface as events only after an update.
    SDL_GameControllerUpdate();
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e)) input.HandleEvent(e);
}

VirtualPad::VirtualPad() {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Each mask needs one set bit per control: six axes give (1 << 6) - 1 = 63, bits 0 to 5.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1u;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1u;
    desc.name = "Aura Duel test pad";
    deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    if (deviceIndex_ < 0) return;
    joystick_ = SDL_JoystickOpen(deviceIndex_);
    // A resting pad: sticks centred, triggers released.
    if (joystick_) {
        // An untouched axis reads 0, which for a trigger means half pulled.
        Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
        Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    }
}

VirtualPad::~VirtualPad() { Unplug(); }

void VirtualPad::Button(SDL_GameControllerButton button, bool down) {
    if (joystick_) SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPad::Axis(SDL_GameControllerAxis axis, Sint16 value) {
    if (joystick_) SDL_JoystickSetVirtualAxis(joystick_, axis, value);
}

void VirtualPad::Unplug() {
    if (!joystick_) return;
    // The id must be read before the close invalidates the handle; clearing the pointer makes a
    // second call, such as the destructor's, do nothing.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    // The device index may have moved while other pads came and went: find it by instance id.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
}

}  // namespace testing_support
