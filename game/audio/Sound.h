#pragma once

#include "engine/core/Object.h"
#include "game/data/SoundData.h"

namespace engine {
class AudioSource;
}

// One sound of a fighter: its data, the source it plays on and its fade-out, if one runs.
struct Sound {
    SoundData soundData;
    engine::Ref<engine::AudioSource> source;
    float fadeLeft = 0.0f;    // seconds of fade-out still to run; 0: none
    float fadeVolume = 0.0f;  // the volume the fade started from
};
