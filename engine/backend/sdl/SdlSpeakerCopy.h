#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioSink.h"

namespace engine {

/// Plays the game's mix on the system's sound device through SDL's audio queue, block by
/// block as the frames mix it. Used when the mix is recorded in a window: the loopback device
/// mixes in step with the frames, the file gets every block, and the speakers get the same
/// blocks, so what is recorded is what the player heard. The queue is kept short (a few frames)
/// so the sound stays on the picture; a stall drops what is late rather than lagging behind.
class SdlSpeakerCopy final : public AudioSink {
public:
    /// Opens the default sound device for stereo float at this rate; null (with the reason in
    /// `failure`) when there is none.
    static std::unique_ptr<SdlSpeakerCopy> Open(int sampleRate, std::string& failure);
    ~SdlSpeakerCopy() override;
    SdlSpeakerCopy(const SdlSpeakerCopy&) = delete;
    SdlSpeakerCopy& operator=(const SdlSpeakerCopy&) = delete;

    void Write(std::span<const float> interleaved, int channels, int sampleRate) override;

private:
    SdlSpeakerCopy(std::uint32_t device, int sampleRate) : device_(device), sampleRate_(sampleRate) {}

    std::uint32_t device_;
    int sampleRate_;
};

}  // namespace engine
