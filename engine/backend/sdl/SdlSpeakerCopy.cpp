/*
 * Pushes blocks of interleaved stereo float into the queue of an SDL playback device that has no
 * callback. Open acquires the audio subsystem and then the device, the destructor releases them in
 * reverse order, and Write queues blocks in between at the rate given to Open.
 */
#include "engine/backend/sdl/SdlSpeakerCopy.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 2;
constexpr double kMaxQueuedSeconds = 0.2;  // more than this queued means the speakers fell behind

}  // namespace

std::unique_ptr<SdlSpeakerCopy> SdlSpeakerCopy::Open(int sampleRate, std::string& failure) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;
    // Allowing no changes makes SDL convert to the hardware's format itself, so the spec above
    // holds for every queued block.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        failure = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlSpeakerCopy>(new SdlSpeakerCopy(device, sampleRate));
}

SdlSpeakerCopy::~SdlSpeakerCopy() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeakerCopy::Write(std::span<const float> interleaved, int channels, int sampleRate) {
    if (channels != kChannels || sampleRate != sampleRate_ || interleaved.empty()) return;
    // In bytes: at 48000 Hz, 0.2 * 48000 * 2 * 4 gives 76800.
    const auto limit = static_cast<Uint32>(kMaxQueuedSeconds * sampleRate_ * kChannels * sizeof(float));
    // Cleared before queueing, so the newest block is kept.
    if (SDL_GetQueuedAudioSize(device_) > limit) SDL_ClearQueuedAudio(device_);
    if (SDL_QueueAudio(device_, interleaved.data(), static_cast<Uint32>(interleaved.size_bytes())) != 0) {
        Log::Warningf("audio: the speakers' copy of the mix was refused: {}", SDL_GetError());
    }
}

}  // namespace engine
