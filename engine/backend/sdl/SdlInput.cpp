#include "engine/backend/sdl/SdlInput.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kAxisFull = 32767.f;
constexpr const char* kHorizontal = "Horizontal";
constexpr const char* kVertical = "Vertical";


}  // namespace

SdlInput::~SdlInput() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

bool SdlInput::Configure(const InputBindings& b, std::string& error) {
    std::vector<KeyAxis> axes;
    std::vector<KeyButton> buttons;
    std::vector<PadButton> pads;
    auto scancodes = [&](const std::vector<std::string>& names, const std::string& field,
                         std::vector<SDL_Scancode>& out) {
        for (const std::string& n : names) {
            const SDL_Scancode s = SDL_GetScancodeFromName(n.c_str());
            if (s == SDL_SCANCODE_UNKNOWN) {
                error = fmt::format("{}: field \"{}\": \"{}\" is not a key name", b.origin, field, n);
                return false;
            }
            out.push_back(s);
        }
        return true;
    };
    for (const AxisBinding& a : b.keyboardAxes) {
        KeyAxis k{VirtualInput::Id(a.axis), {}, {}};
        if (!scancodes(a.negative, "keyboard.axes." + a.axis + ".negative", k.negative)) return false;
        if (!scancodes(a.positive, "keyboard.axes." + a.axis + ".positive", k.positive)) return false;
        axes.push_back(std::move(k));
    }
    for (const ButtonBinding& bb : b.keyboardButtons) {
        KeyButton k{VirtualInput::Id(bb.button), {}};
        if (!scancodes(bb.keys, "keyboard.buttons." + bb.button, k.keys)) return false;
        buttons.push_back(std::move(k));
    }
    for (const ButtonBinding& bb : b.controllerButtons) {
        PadButton p{VirtualInput::Id(bb.button), {}, {}};
        for (const std::string& n : bb.keys) {
            const SDL_GameControllerButton btn = SDL_GameControllerGetButtonFromString(n.c_str());
            const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(n.c_str());
            if (btn != SDL_CONTROLLER_BUTTON_INVALID) {
                p.buttons.push_back(btn);
            } else if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                p.triggers.push_back(axis);
            } else {
                error = fmt::format("{}: field \"controller.buttons.{}\": \"{}\" is not a controller button", b.origin,
                                    bb.button, n);
                return false;
            }
        }
        pads.push_back(std::move(p));
    }
    keyAxes_ = std::move(axes);
    keyButtons_ = std::move(buttons);
    padButtons_ = std::move(pads);
    horizontal_ = VirtualInput::Id(kHorizontal);
    vertical_ = VirtualInput::Id(kVertical);
    back_ = VirtualInput::Id(KeyBindings::kBackButton);
    return true;
}

void SdlInput::OpenControllers() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        const bool open = std::any_of(controllers_.begin(), controllers_.end(), [id](SDL_GameController* c) {
            return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id;
        });
        if (open) continue;
        if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
            controllers_.push_back(c);
            Log::Infof("controller connected: {}", SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "unnamed");
        } else {
            Log::Warningf("controller {} could not be opened: {}", i, SDL_GetError());
        }
    }
}

void SdlInput::Close(SDL_JoystickID id) {
    for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == id) {
            Log::Info("controller disconnected");
            SDL_GameControllerClose(*it);
            controllers_.erase(it);
            break;
        }
    }
    // Nothing stays held by a controller that is gone.
    VirtualInput::ReleaseAll(InputSource::Controller);
    RefreshControllers();
}

void SdlInput::ReleaseAll() {
    held_.fill(false);
    VirtualInput::ReleaseAll(InputSource::Keyboard);
    VirtualInput::ReleaseAll(InputSource::Controller);
}

void SdlInput::RefreshKeyboard() {
    auto any = [this](const std::vector<SDL_Scancode>& keys) {
        return std::any_of(keys.begin(), keys.end(), [this](SDL_Scancode s) { return held_[s]; });
    };
    for (const KeyAxis& a : keyAxes_) {
        const float v = (any(a.positive) ? 1.f : 0.f) - (any(a.negative) ? 1.f : 0.f);
        VirtualInput::SetAxis(InputSource::Keyboard, a.id, v);
    }
    for (const KeyButton& b : keyButtons_) VirtualInput::SetButton(InputSource::Keyboard, b.id, any(b.keys));
    VirtualInput::SetButton(InputSource::Keyboard, back_,
                            held_[SDL_SCANCODE_ESCAPE] || held_[SDL_SCANCODE_AC_BACK]);
}

void SdlInput::RefreshControllers() {
    float x = 0.f, y = 0.f;
    bool back = false;
    for (const PadButton& p : padButtons_) {
        bool held = false;
        for (SDL_GameController* c : controllers_) {
            for (SDL_GameControllerButton b : p.buttons) held = held || SDL_GameControllerGetButton(c, b) != 0;
            for (SDL_GameControllerAxis t : p.triggers) {
                held = held || static_cast<float>(SDL_GameControllerGetAxis(c, t)) / kAxisFull >= kTriggerPressed;
            }
        }
        VirtualInput::SetButton(InputSource::Controller, p.id, held);
    }
    for (SDL_GameController* c : controllers_) {
        back = back || SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_BACK) != 0;
        // The d-pad wins over the stick when both are used.
        const float dx = static_cast<float>(SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) -
                         static_cast<float>(SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
        const float dy = static_cast<float>(SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP)) -
                         static_cast<float>(SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
        float sx = static_cast<float>(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX)) / kAxisFull;
        float sy = -static_cast<float>(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY)) / kAxisFull;
        if (std::hypot(sx, sy) < kStickDeadZone) sx = sy = 0.f;
        const float cx = (dx != 0.f || dy != 0.f) ? dx : sx;
        const float cy = (dx != 0.f || dy != 0.f) ? dy : sy;
        if (x == 0.f && y == 0.f) {
            x = cx;
            y = cy;
        }
    }
    VirtualInput::SetAxis(InputSource::Controller, horizontal_, x);
    VirtualInput::SetAxis(InputSource::Controller, vertical_, y);
    VirtualInput::SetButton(InputSource::Controller, back_, back);
}

bool SdlInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return true;
            const SDL_Scancode s = e.key.keysym.scancode;
            if (s < 0 || s >= SDL_NUM_SCANCODES) return true;
            held_[s] = e.type == SDL_KEYDOWN;
            RefreshKeyboard();
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            OpenControllers();
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            RefreshControllers();
            return true;
        default:
            return false;
    }
}

}  // namespace engine
