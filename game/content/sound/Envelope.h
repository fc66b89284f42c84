#pragma once

#include <cstdint>

#include "game/content/sound/SoundDef.h"

namespace content::sound {

/// The loudness of one note over time: attack, hold, decay to sustain while the gate is held,
/// then release. Percussive envelopes (sustain 0) ignore the gate. The level reaches exactly 0
/// at totalFrames(), so a note never ends on a step.
class Envelope {
public:
    Envelope(const EnvelopeDef& def, std::int64_t gateFrames, int sampleRate);

    /// Frames from the start until the level is back at 0.
    std::int64_t totalFrames() const { return total_; }
    /// The level, 0..1, at a frame from the note's start; 0 outside the note.
    float LevelAt(std::int64_t frame) const;

private:
    /// The level while the gate is still held.
    float HeldLevel(double frame) const;

    double attack_, hold_, decay_, release_;  // frames
    float sustain_;
    float curve_;
    double gate_;  // frames until the release begins; the whole note for percussive envelopes
    std::int64_t total_;
};

}  // namespace content::sound
