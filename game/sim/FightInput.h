#pragma once

#include <array>
#include <cstdint>

namespace content {

// What the player's controls read in one frame of a fight: each fighter button's held, went-down
// and went-up flags and the exact values of the two stick axes (an analog stick or the on-screen
// stick gives any value, so they are kept to the bit).
struct FightInputFrame {
    std::uint32_t buttons = 0;  // bit b: button b held; bit kButtons + b: went down; bit 2 * kButtons + b: went up
    float horizontal = 0.f;
    float vertical = 0.f;

    // Bit for bit, so that -0 and 0 differ as a recording must keep them apart.
    bool operator==(const FightInputFrame& other) const;
};

// Reads and forces the player's fight controls as one frame's input: a recording reads what the
// game read after the frame's input step, and a playback forces exactly that for the frame,
// whatever the live devices or the bot hold.
class FightInput {
public:
    static constexpr int kButtons = 9;
    // Button b of a frame, in the order of its bits.
    static constexpr std::array<const char*, kButtons> kButtonNames = {
        "ATK", "CHARGE", "BLOCK", "KI", "VORTHA", "DASK", "PUNCH", "TELEPORT", "SCREEN_TAB"};
    static constexpr std::uint32_t kButtonBitsLimit = 1u << (3 * kButtons);

    // The controls as they read now (call after the frame's input step).
    static FightInputFrame Read();
    // Makes the controls read exactly this until the next input step (call after it).
    static void Force(const FightInputFrame& frame);
};

}  // namespace content
