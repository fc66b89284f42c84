#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

class World;

/// Where a virtual control value came from; the battle HUD shows its on-screen controls while
/// the last input came from the pointer.
enum class InputSource : std::uint8_t { Keyboard, Controller, Pointer, Script, Count };

/// Identifies a named axis or button without a string lookup on the hot path.
struct InputId {
    std::int16_t index = -1;
    bool valid() const { return index >= 0; }
};

/// The game's virtual controls: named axes ("Horizontal", "Vertical") and buttons ("ATK", ...),
/// fed by any number of sources. A button is held while any source holds it; it went down in a
/// frame when a source pressed it since the previous frame's input step, even if it was already
/// released again (a quick tap is never lost). An axis reads the source with the largest value.
class VirtualInput {
public:
    static constexpr int kMaxControls = 48;

    /// The id of a control, registering the name on first use.
    static InputId Id(std::string_view name);

    static void SetAxis(InputSource source, InputId axis, float value);
    static void SetAxis(InputSource source, std::string_view axis, float value) { SetAxis(source, Id(axis), value); }
    static void SetButton(InputSource source, InputId button, bool held);
    static void SetButton(InputSource source, std::string_view button, bool held) { SetButton(source, Id(button), held); }

    /// Axis value in [-1, 1].
    static float GetAxis(InputId axis);
    static float GetAxis(std::string_view axis) { return GetAxis(Id(axis)); }
    static bool GetButton(InputId button);
    static bool GetButton(std::string_view button) { return GetButton(Id(button)); }
    /// True only in the frame the button went down.
    static bool GetButtonDown(InputId button);
    static bool GetButtonDown(std::string_view button) { return GetButtonDown(Id(button)); }
    /// True only in the frame the button was released by its last holder.
    static bool GetButtonUp(InputId button);
    static bool GetButtonUp(std::string_view button) { return GetButtonUp(Id(button)); }

    /// The source that most recently pressed a button or moved an axis.
    static InputSource lastSource() { return lastSource_; }
    /// Releases everything one source holds (a controller unplugged, the window losing focus).
    static void ReleaseAll(InputSource source);

    /// What a button reads in this frame.
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    /// Makes a button read exactly this state until the next input step, whatever the sources
    /// hold (a replay playing back what a recorded frame read). The sources keep their own state.
    static void OverrideButton(InputId button, ButtonState state);
    /// Makes an axis read exactly this value (clamped to [-1, 1]) until the next input step.
    static void OverrideAxis(InputId axis, float value);

    /// The frame's input step: latches went-down / went-up flags for this frame and ends overrides.
    static void Latch();
    /// Releases every control and zeroes every axis; registered names and their ids stay.
    static void Reset();
    /// Hooks Latch into the world's input phase.
    static void Install(World& world);

private:
    struct Control {
        std::array<char, 24> name{};
        std::array<float, static_cast<size_t>(InputSource::Count)> axis{};
        std::uint8_t heldBy = 0;  // bit per source
        bool pressedSinceLatch = false;
        bool releasedSinceLatch = false;
        bool down = false;
        bool up = false;
        bool buttonOverridden = false;
        ButtonState buttonOverride;
        bool axisOverridden = false;
        float axisOverride = 0.f;
    };

    static std::array<Control, kMaxControls> controls_;
    static int count_;
    static InputSource lastSource_;
};

}  // namespace engine
