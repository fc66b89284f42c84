#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/audio/MusicIndex.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// One music track of the audio manager, as the designer set it up; it always plays looping.
struct Music {
    static constexpr float kDefaultVolume = 1.0f;
    static constexpr float kDefaultPitch = 1.0f;

    MusicIndex musicIndex = MusicIndex::None;
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = kDefaultVolume;
    float pitch = kDefaultPitch;
    engine::Ref<engine::AudioSource> source;  // made by the manager when it starts
};
