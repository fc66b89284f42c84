#pragma once

// The player's vibration feedback through the platform's haptics service. Each request is made
// only while the player's vibration switch is on; the cancel always goes out, so a long buzz
// never outlives its move even if vibration was switched off while it ran.
class Vibration {
public:
    static constexpr int kUltimateMoveMilliseconds = 10000;  // outlasts any ultimate move; its end cancels it
    static constexpr int kUltimateMoveAmplitude = 5;         // a low rumble, on the haptics service's 1..255 scale

    // The player's fighter took a hit: one light pulse.
    static void HitPulse();
    // The player's ultimate move started: a long, low vibration.
    static void UltimateMoveStart();
    // The ultimate move ended: every vibration stops.
    static void CancelAll();
};
