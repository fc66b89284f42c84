#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/audio/MenuSoundIndex.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// One menu or announcer sound of the audio manager, as the designer set it up.
struct MenuSound {
    static constexpr float kDefaultVolume = 0.7f;
    static constexpr float kDefaultPitch = 1.0f;

    MenuSoundIndex soundIndex = MenuSoundIndex::None;
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = kDefaultVolume;
    float pitch = kDefaultPitch;
    engine::Ref<engine::AudioSource> source;  // made by the manager when it starts
};
