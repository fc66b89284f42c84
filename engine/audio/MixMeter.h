#pragma once

#include <cstdint>
#include <optional>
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
    /// The blocks in which a sound starts: not silent, and kOnsetRise times as loud as the block
    /// before (of a recording of the sounds in question alone).
    static constexpr double kOnsetRise = 4.0;
    static std::vector<int> Onsets(std::span<const double> blockRms);
    /// For each event block, the nearest onset's distance from it in blocks (onset - event), or
    /// nothing when no onset lies within `reach` blocks.
    static std::vector<std::optional<int>> OnsetErrors(std::span<const int> onsets, std::span<const std::int64_t> events,
                                                       int reach);
    /// Decibels relative to full scale; -144 for 0.
    static double Dbfs(double linear);
};

}  // namespace engine
