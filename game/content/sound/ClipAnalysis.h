#pragma once

#include <cstdint>

namespace engine {
class AudioClip;
}

namespace content::sound {

/// Measurements of a clip, on a full scale of 1, the worst channel for each figure.
struct ClipStats {
    double seconds = 0.0;
    float peak = 0.f;         // loudest sample
    float rms = 0.f;          // root mean square over the whole clip
    float dcOffset = 0.f;     // average sample
    float joinStep = 0.f;     // jump from the last sample to the first, as a loop plays on
    float typicalStep = 0.f;  // root mean square of the jumps between neighbouring samples
    bool clipped = false;     // some sample at full scale
};

/// Reads a clip's samples for the checks the sound set must pass: no clipping, no silence,
/// loops that join without a click.
class ClipAnalysis {
public:
    static constexpr float kSilentRms = 0.005f;       // about -46 dBFS: nothing a player would hear
    static constexpr float kJoinStepFactor = 2.f;     // a join may jump this many typical steps
    static constexpr float kJoinStepAllowance = 0.005f;  // and this much more, for near-silent ends
    static constexpr float kMaxLoopDcOffset = 0.002f;

    static ClipStats Measure(const engine::AudioClip& clip);
    /// Whether a loop's join is no bigger a step than the clip's own steps.
    static bool JoinsSmoothly(const ClipStats& stats);
};

}  // namespace content::sound
