#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioPart.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

/// Plays a clip through the current audio device, with a volume, a pitch and a loop switch.
/// The settings live on the component and reach the device's voice whenever there is one, so
/// every call is safe without a device (nothing is heard; one line says so, once per run).
/// Disabling the component or deactivating its object stops it; destroying it frees its voice.
/// Pausing is explicit (Pause/UnPause) and independent of the time scale.
class AudioSource : public Component {
public:
    static constexpr float kMinPitch = 0.01f;  // the mixer cannot play at 0 or backwards
    static constexpr float kMaxPitch = 8.f;

    AudioSource() = default;
    ~AudioSource() override;

    /// The clip played; nullptr when none is set.
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    /// Gives the source a clip (nullptr: none); a playing or paused source stops.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    /// Linear volume, 0..1.
    float volume() const { return volume_; }
    /// Sets the volume, clamped to 0..1, heard at once, also while playing (tweens drive it
    /// every frame). A value that is not a number is refused with a warning.
    void SetVolume(float volume);
    /// Speed and pitch factor, 1 is as recorded.
    float pitch() const { return pitch_; }
    /// Sets the pitch, clamped to kMinPitch..kMaxPitch; a value that is not a number is refused.
    void SetPitch(float pitch);
    /// The part of the mix the source is heard in (effects unless set).
    AudioPart part() const { return part_; }
    void SetPart(AudioPart part);
    bool loop() const { return loop_; }
    /// Whether the clip starts over at its end; may change while playing.
    void SetLoop(bool loop);

    /// Plays the clip from its start, also when already playing or paused. Refused, with one
    /// warning per source, while the object is inactive or the component disabled.
    void Play();
    /// Stops; a later Play starts from the beginning.
    void Stop();
    /// Holds a playing clip where it is; isPlaying reads false until UnPause.
    void Pause();
    /// Continues a paused clip from where it was held; does nothing otherwise.
    void UnPause();
    /// True while the clip is being heard (not paused, not stopped, not past its end).
    bool isPlaying() const;
    /// True while paused.
    bool isPaused() const;

    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The current device's mixer with this source's voice on it, made on demand when `create`;
    /// nullptr when there is no device or no voice.
    AudioBackend* Mixer(bool create);
    AudioBackend* Mixer() const;
    void ReleaseVoice();
    /// The volume sent to the mixer: nothing while the device leaves this source's part out.
    float Gain() const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    AudioPart part_ = AudioPart::Effects;
    bool warnedInactive_ = false;
    VoiceId voice_ = 0;
    std::uint64_t deviceSerial_ = 0;  // the device the voice belongs to
};

}  // namespace engine
