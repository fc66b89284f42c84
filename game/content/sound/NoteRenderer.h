#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/content/sound/SoundDef.h"

namespace content::sound {

/// Renders single notes of an instrument: every layer's oscillator through its filter and
/// envelope, summed, at unit velocity. Pitch, filter and formant movements are computed every
/// kControlFrames frames and held in between; levels are interpolated per frame.
class NoteRenderer {
public:
    static constexpr int kControlFrames = 64;

    /// `seed` makes the noise of this instrument its own; layers derive theirs from it.
    NoteRenderer(const InstrumentDef& instrument, int sampleRate, std::uint32_t seed);

    /// Writes into `out` (replacing what it held) the samples of a note, or of a chord of
    /// several, from its start until the last layer has died away. Fixed-pitch and noise layers
    /// sound once per note of the chord.
    void Render(std::span<const float> frequencies, std::int64_t gateFrames, std::vector<float>& out) const;
    /// How many frames Render writes for this gate.
    std::int64_t Length(std::int64_t gateFrames) const;

private:
    /// Where a layer starts in the note and its envelope for this gate.
    std::int64_t LayerStart(const LayerDef& layer) const;
    std::int64_t LayerGate(const LayerDef& layer, std::int64_t gateFrames) const;
    void RenderLayer(const LayerDef& layer, std::uint32_t seed, std::span<const float> frequencies,
                     std::int64_t gateFrames, std::vector<float>& out) const;

    const InstrumentDef& instrument_;
    int sampleRate_;
    std::uint32_t seed_;
};

}  // namespace content::sound
