/*
 * Measures a clip's samples as fractions of 16-bit full scale and judges whether its end runs into
 * its start without a jump. Measure walks each channel of the interleaved samples separately and
 * keeps the largest value found, so one bad channel is enough to show; JoinsSmoothly works from
 * those stats alone.
 */
#include "game/content/sound/ClipAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioClip.h"

namespace content::sound {
namespace {

constexpr float kFullScale16 = 32767.f;

}  // namespace

ClipStats ClipAnalysis::Measure(const engine::AudioClip& clip) {
    ClipStats stats;
    stats.seconds = clip.length();
    const auto samples = clip.samples();
    const int channels = clip.channels();
    const std::int64_t frames = clip.frames();
    for (int c = 0; c < channels; ++c) {
        double sum = 0.0, squares = 0.0, steps = 0.0;
        int peak = 0;
        for (std::int64_t f = 0; f < frames; ++f) {
            const int x = samples[f * channels + c];
            sum += x;
            squares += static_cast<double>(x) * x;
            // x is an int, so -32768 turns into 32768 without overflow and counts as clipped
            // below.
            peak = std::max(peak, std::abs(x));
            if (f > 0) {
                const double d = x - samples[(f - 1) * channels + c];
                steps += d * d;
            }
        }
        const int first = samples[c];
        const int last = samples[(frames - 1) * channels + c];
        stats.peak = std::max(stats.peak, static_cast<float>(peak) / kFullScale16);
        stats.rms = std::max(stats.rms, static_cast<float>(std::sqrt(squares / frames)) / kFullScale16);
        const float dc = static_cast<float>(sum / frames) / kFullScale16;
        // Compared by size but stored with its sign: channels at 0.01 and -0.03 give -0.03.
        if (std::fabs(dc) > std::fabs(stats.dcOffset)) stats.dcOffset = dc;
        stats.joinStep = std::max(stats.joinStep, static_cast<float>(std::abs(first - last)) / kFullScale16);
        if (frames > 1) {
            stats.typicalStep =
                std::max(stats.typicalStep, static_cast<float>(std::sqrt(steps / (frames - 1))) / kFullScale16);
        }
        stats.clipped = stats.clipped || peak >= static_cast<int>(kFullScale16);
    }
    return stats;
}

// The jump is judged against the clip's own usual step, so a lively clip tolerates a larger one.
// For a constant clip typicalStep is 0 and only the allowance remains.
bool ClipAnalysis::JoinsSmoothly(const ClipStats& stats) {
    return stats.joinStep <= kJoinStepFactor * stats.typicalStep + kJoinStepAllowance;
}

}  // namespace content::sound
