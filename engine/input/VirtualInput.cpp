/*
 * Merges what several input sources report into one shared static table of named controls. Setters
 * record each source's state and note presses and releases as they happen; Latch turns those notes
 * into the down and up flags that hold until the next Latch. A change made after Latch therefore
 * shows in GetButton and GetAxis at once, but in GetButtonDown and GetButtonUp only after the
 * following Latch.
 */
#include "engine/input/VirtualInput.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

std::array<VirtualInput::Control, VirtualInput::kMaxControls> VirtualInput::controls_{};
int VirtualInput::count_ = 0;
InputSource VirtualInput::lastSource_ = InputSource::Keyboard;

InputId VirtualInput::Id(std::string_view name) {
    for (int i = 0; i < count_; ++i) {
        const auto& n = controls_[static_cast<size_t>(i)].name;
        // The size test keeps n[name.size()] in range, and the zero check there demands a full
        // match: "ATK" equals the first three characters of "ATK2" but is not taken for it.
        if (name.size() < n.size() && std::strncmp(n.data(), name.data(), name.size()) == 0 && n[name.size()] == '\0') {
            return {static_cast<std::int16_t>(i)};
        }
    }
    // A refused name yields an invalid id, which the setters and getters ignore. Names may have up
    // to 23 characters, leaving room for the closing zero.
    if (count_ >= kMaxControls || name.size() >= sizeof(Control::name) || name.empty()) {
        Log::Errorf("virtual control \"{}\" cannot be registered (empty, too long, or too many controls)", name);
        return {};
    }
    Control& c = controls_[static_cast<size_t>(count_)];
    c = Control{};
    std::memcpy(c.name.data(), name.data(), name.size());
    return {static_cast<std::int16_t>(count_++)};
}

void VirtualInput::SetAxis(InputSource source, InputId axis, float value) {
    if (!axis.valid()) return;
    Control& c = controls_[static_cast<size_t>(axis.index)];
    const float v = std::clamp(value, -1.f, 1.f);
    float& slot = c.axis[static_cast<size_t>(source)];
    // A return to 0 or a repeated value does not claim lastSource_, so a resting stick cannot take
    // it from the source in use.
    if (v != slot && v != 0.f) lastSource_ = source;
    slot = v;
}

void VirtualInput::SetButton(InputSource source, InputId button, bool held) {
    if (!button.valid()) return;
    Control& c = controls_[static_cast<size_t>(button.index)];
    const std::uint8_t bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(source));
    // Press and release are noted only when the control as a whole changes. If Keyboard (bit 1)
    // and Script (bit 8) both hold it, heldBy is 9; letting go of Keyboard leaves 8, and only
    // Script's release gives 0 and sets releasedSinceLatch.
    const bool wasHeld = c.heldBy != 0;
    if (held) {
        if (!(c.heldBy & bit)) lastSource_ = source;
        c.heldBy |= bit;
    } else {
        c.heldBy &= static_cast<std::uint8_t>(~bit);
    }
    const bool nowHeld = c.heldBy != 0;
    if (!wasHeld && nowHeld) c.pressedSinceLatch = true;
    if (wasHeld && !nowHeld) c.releasedSinceLatch = true;
}

float VirtualInput::GetAxis(InputId axis) {
    if (!axis.valid()) return 0.f;
    const Control& c = controls_[static_cast<size_t>(axis.index)];
    if (c.axisOverridden) return c.axisOverride;
    float best = 0.f;
    for (float v : c.axis) {
        // The sign is kept, so -0.8 wins over 0.5; on equal size the earlier source in the enum
        // stays.
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

bool VirtualInput::GetButton(InputId button) {
    if (!button.valid()) return false;
    const Control& c = controls_[static_cast<size_t>(button.index)];
    return c.buttonOverridden ? c.buttonOverride.held : c.heldBy != 0;
}

bool VirtualInput::GetButtonDown(InputId button) {
    if (!button.valid()) return false;
    const Control& c = controls_[static_cast<size_t>(button.index)];
    return c.buttonOverridden ? c.buttonOverride.down : c.down;
}

bool VirtualInput::GetButtonUp(InputId button) {
    if (!button.valid()) return false;
    const Control& c = controls_[static_cast<size_t>(button.index)];
    return c.buttonOverridden ? c.buttonOverride.up : c.up;
}

void VirtualInput::OverrideButton(InputId button, ButtonState state) {
    if (!button.valid()) return;
    Control& c = controls_[static_cast<size_t>(button.index)];
    c.buttonOverridden = true;
    c.buttonOverride = state;
}

void VirtualInput::OverrideAxis(InputId axis, float value) {
    if (!axis.valid()) return;
    Control& c = controls_[static_cast<size_t>(axis.index)];
    c.axisOverridden = true;
    c.axisOverride = std::clamp(value, -1.f, 1.f);
}

void VirtualInput::ReleaseAll(InputSource source) {
    for (int i = 0; i < count_; ++i) {
        SetButton(source, InputId{static_cast<std::int16_t>(i)}, false);
        controls_[static_cast<size_t>(i)].axis[static_cast<size_t>(source)] = 0.f;
    }
}

void VirtualInput::Latch() {
    for (int i = 0; i < count_; ++i) {
        Control& c = controls_[static_cast<size_t>(i)];
        // A press and release between two latches set both down and up for the same frame, though
        // the button no longer reads as held.
        c.down = c.pressedSinceLatch;
        c.up = c.releasedSinceLatch;
        c.pressedSinceLatch = false;
        c.releasedSinceLatch = false;
        // Overrides must be set after this step to be seen in the frame, since it drops those made
        // before it.
        c.buttonOverridden = false;
        c.axisOverridden = false;
    }
}

void VirtualInput::Reset() {
    // Names stay registered: game code may keep the ids it looked up.
    for (int i = 0; i < count_; ++i) {
        Control& c = controls_[static_cast<size_t>(i)];
        const auto name = c.name;
        // Pending and latched flags are wiped directly, so a button held at this point gives no up
        // event.
        c = Control{};
        c.name = name;
    }
    lastSource_ = InputSource::Keyboard;
}

void VirtualInput::Install(World& world) {
    world.AddSystem(FramePhase::Input, [] { Latch(); });
}

}  // namespace engine
