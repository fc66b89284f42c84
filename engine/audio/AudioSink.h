#pragma once

#include <span>

namespace engine {

/// Somewhere the finished mix goes besides the mixer itself: a WAV file being recorded, the
/// speakers fed with a copy. The device hands every block it mixes for the game's frames to
/// each sink, in order and without gaps.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    /// One block of interleaved float samples (full scale 1).
    virtual void Write(std::span<const float> interleaved, int channels, int sampleRate) = 0;
};

}  // namespace engine
