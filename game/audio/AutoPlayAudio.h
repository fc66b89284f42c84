#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

// The sound of a pooled one-shot effect: plays when the effect is taken from the pool and
// hands the effect back once both its own life and its sound are over.
class AutoPlayAudio : public engine::Component {
public:
    engine::Ref<engine::AudioSource> source;  // the object's own source when left unset
    float lifeTime = 0.f;                     // seconds the effect shows, whatever its sound

    void Awake() override;
    // Plays the sound unless the battle was started with sound off (outside a battle: unless
    // sound is off now), then asks the pool to take the object back after ReturnDelay().
    void OnSpawned() override;

    // Seconds from being spawned to going back to the pool: the longer of lifeTime and the
    // clip's length (the clip's length alone counts without a clip: 0).
    float ReturnDelay() const;

private:
    bool Muted() const;
};
