#pragma once

#include <span>
#include <vector>

namespace engine {

/// Levels of a stretch of the mix (interleaved samples, full scale 1), the figures a person
/// balancing the game's sound looks at.
struct MixLevels {
    double seconds = 0.0;
    float peak = 0.f;         // loudest sample of any channel
    double rms = 0.0;         // root mean square over all samples
    // Root mean square of the 0.4 s windows that are not silent, as a person hears the level
    // while something sounds: their median, and the quietest and loudest tenth.
    double activeRms = 0.0;
    double activeLow = 0.0;
    double activeHigh = 0.0;
    double activeShare = 0.0;  // share of the windows that are not silent
    bool digitalSilence = true;  // every sample exactly 0
};

/// Measures recorded mixes: whole-mix levels and the level of each game frame.
class MixMeter {
public:
    static constexpr double kWindowSeconds = 0.4;
    static constexpr double kSilentRms = 1e-3;  // -60 dBFS: a window below it is silent

    static MixLevels Measure(std::span<const float> interleaved, int channels, int sampleRate);
    /// Root mean square of each block of `framesPerBlock` frames (a game frame of the mix).
    static std::vector<double> BlockRms(std::span<const float> interleaved, int channels, int framesPerBlock);
    /// Decibels relative to full scale; -144 for 0.
    static double Dbfs(double linear);
};

}  // namespace engine
