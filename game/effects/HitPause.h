#pragma once

enum class HitDataIndexName : int;  // game/data/HitDataIndexName.h

// The short freeze of the whole fight when a strong hit lands, so the blow reads: the last hit
// of a combo, a counter's strike back and a landed energy blast. It is part of the rules: the
// fight's clock holds for a whole number of 1/30 s logic frames (the logic still runs them with
// no time passing), so a fight with the same seed and input plays out the same, pauses included,
// in the game, in the simulator and in replays. Blocked and countered hits do not pause.
class HitPause {
public:
    static constexpr int kComboFinisherFrames = 4;  // logic frames (0.13 s)
    static constexpr int kCounterFrames = 5;        // logic frames (0.17 s)
    static constexpr int kBlastFrames = 3;          // logic frames (0.1 s)

    // Frames the fight holds when this hit lands; 0 for an ordinary hit.
    static int FramesFor(HitDataIndexName hit);
    // Holds the fight's clock for the landed hit's frames (a longer hold already running is kept).
    static void Landed(HitDataIndexName hit);
};
