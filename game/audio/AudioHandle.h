#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/audio/Sound.h"
#include "game/data/SoundData.h"

enum class SoundIndex : int;  // game/data/SoundIndex.h; declared so its users alone rebuild when it changes

// A fighter's own sound player: one audio source per sound of its form. A fighter made while
// sound is switched off stays silent for its whole life.
class AudioHandle : public engine::Component {
public:
    // Seconds a smooth stop takes to fade out.
    static constexpr float kSmoothStopSeconds = 0.4f;

    std::vector<Sound> sounds;
    bool isMute = false;  // sound was off when the handle was set up

    // Makes one source per entry (objects named after this one, at the scene's top level).
    void InitAudio(const std::vector<SoundData>& _soundList);
    // A new form's sounds: entry i goes to sound i; the list may not be longer than the sounds.
    void LoadAudio(const std::vector<SoundData>& _soundList);
    // Plays the first sound of this index from the start at its volume and pitch.
    void PlaySound(SoundIndex _index);
    void StopSound(SoundIndex _index);
    // Fades the first sound of this index out, then stops it.
    void StopSoundSmooth(SoundIndex _index);
    // Pause or resume every sound of the handle (the index is not consulted).
    void PauseSound(SoundIndex _index);
    void ResumeSound(SoundIndex _index);

    // Carries the smooth stops on (scaled time, so a paused game holds them).
    void Update() override;
    void OnDestroy() override;

private:
    Sound* Find(SoundIndex index);
    static void ApplyData(Sound& sound);
};
