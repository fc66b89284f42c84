/*
 * Computes level figures and sound starts from recorded samples, without keeping state between
 * calls. BlockRms supplies the block levels that Measure sorts into active and silent windows, and
 * that Onsets can scan for sudden rises; OnsetErrors then compares those block numbers with
 * expected events.
 */
#include "engine/audio/MixMeter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

// Half of full scale gives about -6.02 dB. The floor avoids the logarithm of zero, and negative
// input gets it too.
double MixMeter::Dbfs(double linear) { return linear > 0.0 ? 20.0 * std::log10(linear) : -144.0; }

std::vector<double> MixMeter::BlockRms(std::span<const float> interleaved, int channels, int framesPerBlock) {
    std::vector<double> blocks;
    if (channels <= 0 || framesPerBlock <= 0) return blocks;
    const std::size_t block = static_cast<std::size_t>(framesPerBlock) * static_cast<std::size_t>(channels);
    // An incomplete block at the end is dropped, so each value covers the same number of samples.
    for (std::size_t start = 0; start + block <= interleaved.size(); start += block) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + block; ++i) sum += static_cast<double>(interleaved[i]) * interleaved[i];
        blocks.push_back(std::sqrt(sum / static_cast<double>(block)));
    }
    return blocks;
}

std::vector<int> MixMeter::Onsets(std::span<const double> blockRms) {
    std::vector<int> onsets;
    // Starts at 1 because block 0 has no predecessor, so a sound already present there is not an
    // onset. A rise from 0.002 to 0.009 counts, since 0.009 exceeds 4 times 0.002.
    for (std::size_t b = 1; b < blockRms.size(); ++b) {
        if (blockRms[b] > kSilentRms && blockRms[b] > kOnsetRise * blockRms[b - 1]) onsets.push_back(static_cast<int>(b));
    }
    return onsets;
}

std::vector<std::optional<int>> MixMeter::OnsetErrors(std::span<const int> onsets, std::span<const std::int64_t> events,
                                                      int reach) {
    std::vector<std::optional<int>> errors;
    for (const std::int64_t event : events) {
        std::optional<int> nearest;
        for (const int onset : onsets) {
            const std::int64_t d = onset - event;
            if (d < -reach || d > reach) continue;
            // The strict comparison keeps the first of two equally near onsets: for event 10 with
            // onsets 8 and 12 the result is -2.
            if (!nearest || std::abs(d) < std::abs(*nearest)) nearest = static_cast<int>(d);
        }
        errors.push_back(nearest);
    }
    return errors;
}

MixLevels MixMeter::Measure(std::span<const float> interleaved, int channels, int sampleRate) {
    MixLevels levels;
    if (channels <= 0 || sampleRate <= 0 || interleaved.empty()) return levels;
    levels.seconds = static_cast<double>(interleaved.size() / channels) / sampleRate;
    double sum = 0.0;
    for (float x : interleaved) {
        levels.peak = std::max(levels.peak, std::fabs(x));
        sum += static_cast<double>(x) * x;
        if (x != 0.f) levels.digitalSilence = false;
    }
    levels.rms = std::sqrt(sum / static_cast<double>(interleaved.size()));
    // At 44100 Hz a window is 17640 frames. A recording shorter than one window yields none, and
    // the active figures stay 0.
    const std::vector<double> windows =
        BlockRms(interleaved, channels, std::max(1, static_cast<int>(kWindowSeconds * sampleRate)));
    std::vector<double> active;
    for (double w : windows) {
        if (w >= kSilentRms) active.push_back(w);
    }
    if (!windows.empty()) levels.activeShare = static_cast<double>(active.size()) / static_cast<double>(windows.size());
    if (!active.empty()) {
        std::sort(active.begin(), active.end());
        // Picks the nearest rank in the sorted list: with 11 active windows the shares 0.1, 0.5
        // and 0.9 read indices 1, 5 and 9.
        const auto at = [&](double share) { return active[static_cast<std::size_t>(share * (active.size() - 1) + 0.5)]; };
        levels.activeRms = at(0.5);
        levels.activeLow = at(0.1);
        levels.activeHigh = at(0.9);
    }
    return levels;
}

}  // namespace engine
