/*
 * Turns SDL keyboard and controller events into the state of VirtualInput's controls. Configure
 * resolves binding names into tables of scancodes, buttons and triggers; HandleEvent then updates
 * the held or caught state and calls a Refresh method, which recomputes its whole device from
 * those tables instead of applying a single change. Keyboard state is kept here in held_, while
 * controller state is read from SDL at each refresh. New presses are offered to BindingCapture
 * first, and one that it takes does not count as holding a bound button.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/input/BindingCapture.h"

namespace engine {
namespace {

constexpr float kAxisFull = 32767.f;
constexpr const char* kHorizontal = "Horizontal";
constexpr const char* kVertical = "Vertical";


}  // namespace

SdlInput::~SdlInput() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

// Builds the new tables in local vectors and moves them in at the end. Each control in `b` comes
// first, with the entry of the same name in `defaults` as its fallback; controls found only in
// `defaults` are appended after. The held state is not touched, so a caller that rebinds during
// play releases everything first, as SdlPlatform does.
std::vector<std::string> SdlInput::Configure(const InputBindings& b, const InputBindings& defaults) {
    std::vector<std::string> problems;
    auto scancodes = [&](const std::vector<std::string>& names, const std::string& origin, const std::string& field) {
        std::vector<SDL_Scancode> out;
        for (const std::string& n : names) {
            const SDL_Scancode s = SDL_GetScancodeFromName(n.c_str());
            if (s == SDL_SCANCODE_UNKNOWN) {
                problems.push_back(fmt::format("{}: field \"{}\": \"{}\" is not a key name; skipped", origin, field, n));
            } else {
                out.push_back(s);
            }
        }
        return out;
    };
    // Each name is tried as a button and as an axis, since SDL keeps them in separate name sets.
    // Of the axes only the two triggers count, so a stick name such as "leftx" is reported as a
    // problem.
    auto pad = [&](const ButtonBinding& bb, const std::string& origin) {
        PadButton p{VirtualInput::Id(bb.button), {}, {}};
        for (const std::string& n : bb.keys) {
            const SDL_GameControllerButton btn = SDL_GameControllerGetButtonFromString(n.c_str());
            const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(n.c_str());
            if (btn != SDL_CONTROLLER_BUTTON_INVALID) {
                p.buttons.push_back(btn);
            } else if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                p.triggers.push_back(axis);
            } else {
                problems.push_back(fmt::format("{}: field \"controller.buttons.{}\": \"{}\" is not a controller button; skipped",
                                               origin, bb.button, n));
            }
        }
        return p;
    };
    auto findAxis = [](const std::vector<AxisBinding>& list, const std::string& name) -> const AxisBinding* {
        for (const AxisBinding& a : list) {
            if (a.axis == name) return &a;
        }
        return nullptr;
    };
    auto findButton = [](const std::vector<ButtonBinding>& list, const std::string& name) -> const ButtonBinding* {
        for (const ButtonBinding& bb : list) {
            if (bb.button == name) return &bb;
        }
        return nullptr;
    };

    // One side of an axis, or a button's keys, that ends up with nothing usable falls back to
    // the shipped binding of the same control.
    std::vector<KeyAxis> axes;
    auto addAxis = [&](const AxisBinding& a, const AxisBinding* fallback, const std::string& origin) {
        const std::string f = "keyboard.axes." + a.axis;
        KeyAxis k{VirtualInput::Id(a.axis), scancodes(a.negative, origin, f + ".negative"),
                  scancodes(a.positive, origin, f + ".positive")};
        // Each side falls back alone: with an unknown name for negative and "D" for positive,
        // negative takes the default keys and positive stays on D. An empty list falls back too.
        if (fallback && k.negative.empty()) k.negative = scancodes(fallback->negative, defaults.origin, f + ".negative");
        if (fallback && k.positive.empty()) k.positive = scancodes(fallback->positive, defaults.origin, f + ".positive");
        axes.push_back(std::move(k));
    };
    for (const AxisBinding& a : b.keyboardAxes) addAxis(a, findAxis(defaults.keyboardAxes, a.axis), b.origin);
    for (const AxisBinding& a : defaults.keyboardAxes) {
        if (!findAxis(b.keyboardAxes, a.axis)) addAxis(a, nullptr, defaults.origin);
    }

    std::vector<KeyButton> buttons;
    auto addKey = [&](const ButtonBinding& bb, const ButtonBinding* fallback, const std::string& origin) {
        const std::string f = "keyboard.buttons." + bb.button;
        KeyButton k{VirtualInput::Id(bb.button), scancodes(bb.keys, origin, f)};
        if (fallback && k.keys.empty()) k.keys = scancodes(fallback->keys, defaults.origin, f);
        buttons.push_back(std::move(k));
    };
    for (const ButtonBinding& bb : b.keyboardButtons) addKey(bb, findButton(defaults.keyboardButtons, bb.button), b.origin);
    for (const ButtonBinding& bb : defaults.keyboardButtons) {
        if (!findButton(b.keyboardButtons, bb.button)) addKey(bb, nullptr, defaults.origin);
    }

    std::vector<PadButton> pads;
    auto addPad = [&](const ButtonBinding& bb, const ButtonBinding* fallback, const std::string& origin) {
        PadButton p = pad(bb, origin);
        // The default entry steps in only when neither a button nor a trigger is left; one usable
        // name is enough to keep the entry from `b`.
        if (fallback && p.buttons.empty() && p.triggers.empty()) p = pad(*fallback, defaults.origin);
        pads.push_back(std::move(p));
    };
    for (const ButtonBinding& bb : b.controllerButtons) addPad(bb, findButton(defaults.controllerButtons, bb.button), b.origin);
    for (const ButtonBinding& bb : defaults.controllerButtons) {
        if (!findButton(b.controllerButtons, bb.button)) addPad(bb, nullptr, defaults.origin);
    }

    keyAxes_ = std::move(axes);
    keyButtons_ = std::move(buttons);
    padButtons_ = std::move(pads);
    horizontal_ = VirtualInput::Id(kHorizontal);
    vertical_ = VirtualInput::Id(kVertical);
    back_ = VirtualInput::Id(KeyBindings::kBackButton);
    controllerLost_ = VirtualInput::Id(KeyBindings::kControllerLostButton);
    return problems;
}

// May be called repeatedly: HandleEvent calls it for each added device, and controllers already
// open are skipped. The loop counts device indices, which can shift as devices come and go, so the
// comparison uses the instance id.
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
    bool lost = false;
    for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == id) {
            Log::Info("controller disconnected");
            SDL_GameControllerClose(*it);
            controllers_.erase(it);
            lost = true;
            break;
        }
    }
    // Nothing stays held by a controller that is gone.
    VirtualInput::ReleaseAll(InputSource::Controller);
    // The release above let go for all controllers at once, so what the remaining ones still hold
    // is read again here. This has to follow the erase, so that the closed handle is no longer
    // queried.
    RefreshControllers();
    if (lost) {
        // One tap the game can answer (a fight pauses); a press since the last input step is
        // never lost, so pressing and letting go at once is enough.
        VirtualInput::SetButton(InputSource::Controller, controllerLost_, true);
        VirtualInput::SetButton(InputSource::Controller, controllerLost_, false);
    }
}

void SdlInput::ReleaseAll() {
    // Without this the next key event would make RefreshKeyboard hold the old keys again, as their
    // key-up may have gone to another window.
    held_.fill(false);
    VirtualInput::ReleaseAll(InputSource::Keyboard);
    VirtualInput::ReleaseAll(InputSource::Controller);
}

// Recomputes the keyboard controls from held_, so a control with two keys stays held until both
// are up.
void SdlInput::RefreshKeyboard() {
    auto any = [this](const std::vector<SDL_Scancode>& keys) {
        return std::any_of(keys.begin(), keys.end(), [this](SDL_Scancode s) { return held_[s]; });
    };
    for (const KeyAxis& a : keyAxes_) {
        // Opposite keys cancel out: both sides held give 1 - 1 = 0.
        const float v = (any(a.positive) ? 1.f : 0.f) - (any(a.negative) ? 1.f : 0.f);
        VirtualInput::SetAxis(InputSource::Keyboard, a.id, v);
    }
    for (const KeyButton& b : keyButtons_) VirtualInput::SetButton(InputSource::Keyboard, b.id, any(b.keys));
    VirtualInput::SetButton(InputSource::Keyboard, back_,
                            held_[SDL_SCANCODE_ESCAPE] || held_[SDL_SCANCODE_AC_BACK]);
}

// Merges all open controllers: a bound button counts as held when at least one of them holds it,
// and the axes follow the first controller that gives a direction, without adding later ones.
void SdlInput::RefreshControllers() {
    float x = 0.f, y = 0.f;
    bool back = false;
    for (const PadButton& p : padButtons_) {
        bool held = false;
        for (SDL_GameController* c : controllers_) {
            for (SDL_GameControllerButton b : p.buttons) {
                // SDL still reports a caught button as down, so it is skipped until HandleEvent
                // sees its release.
                if (std::find(caughtButtons_.begin(), caughtButtons_.end(), b) != caughtButtons_.end()) continue;
                held = held || SDL_GameControllerGetButton(c, b) != 0;
            }
            for (SDL_GameControllerAxis t : p.triggers) {
                if (std::find(caughtTriggers_.begin(), caughtTriggers_.end(), t) != caughtTriggers_.end()) continue;
                // With the threshold at 0.5, a trigger value of 16384 out of 32767 counts as
                // pressed and 16383 does not.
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
        // SDL's stick y grows downwards, so it is negated to make up positive, as on the d-pad.
        float sy = -static_cast<float>(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY)) / kAxisFull;
        // The dead zone is a circle: a stick at (0.2, 0.2) has length 0.28 and is dropped, while
        // (0.3, 0.2) with 0.36 passes unscaled.
        if (std::hypot(sx, sy) < kStickDeadZone) sx = sy = 0.f;
        // The d-pad replaces both axes together: right on the d-pad with the stick pushed up gives
        // (1, 0).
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

// Returns true for keyboard and controller events even when they change nothing, so that the
// caller's pointer handling sees only the others.
bool SdlInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return true;
            const SDL_Scancode s = e.key.keysym.scancode;
            if (s < 0 || s >= SDL_NUM_SCANCODES) return true;
            // A caught key is not entered in held_, so it holds nothing; its key-up later just
            // clears a flag that was not set.
            if (e.type == SDL_KEYDOWN && BindingCapture::Offer(BindingCapture::Device::Keyboard, SDL_GetScancodeName(s))) {
                return true;
            }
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
        case SDL_CONTROLLERBUTTONUP: {
            const auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
            if (e.type == SDL_CONTROLLERBUTTONUP) {
                std::erase(caughtButtons_, button);
            } else if (const char* name = SDL_GameControllerGetStringForButton(button);
                       name && BindingCapture::Offer(BindingCapture::Device::Controller, name)) {
                // Recorded before the refresh below, which would otherwise read the button as held
                // and set its control.
                caughtButtons_.push_back(button);
            }
            RefreshControllers();
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = static_cast<SDL_GameControllerAxis>(e.caxis.axis);
            if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                // A trigger sends a stream of values, so the last side of the threshold is
                // remembered and only the crossing is offered as a press: 0.4, 0.6, 0.9 offers
                // once, at 0.6.
                bool& down = triggerDown_[axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? 0 : 1];
                const bool now = static_cast<float>(e.caxis.value) / kAxisFull >= kTriggerPressed;
                if (now && !down && BindingCapture::Offer(BindingCapture::Device::Controller, SDL_GameControllerGetStringForAxis(axis))) {
                    caughtTriggers_.push_back(axis);
                }
                // Falling below the threshold ends the catch, so the next pull acts again.
                if (!now) std::erase(caughtTriggers_, axis);
                down = now;
            }
            RefreshControllers();
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
