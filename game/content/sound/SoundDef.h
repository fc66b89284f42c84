#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The data model of the game's synthesized sounds, as read from content/sound/*.json. Every
// time is in seconds, every frequency in hertz, every gain linear; the defaults below are what a
// field left out of the data means.
namespace content::sound {

/// The shape an oscillator repeats, or noise, or a voice (a pulse train through vowel formants).
enum class Waveform : std::uint8_t { Sine, Triangle, Saw, Square, Pulse, Noise, Voice };

enum class FilterType : std::uint8_t { None, Lowpass, Highpass, Bandpass };

/// Attack, hold, decay to the sustain level, release after the gate. A sustain of 0 makes the
/// sound percussive: it rings through attack, hold and decay whatever the gate.
struct EnvelopeDef {
    float attack = 0.005f;
    float hold = 0.f;
    float decay = 0.1f;
    float sustain = 1.f;  // level, 0..1
    float release = 0.05f;
    float curve = 1.f;  // exponent of the decay and release: 1 is linear, higher falls faster first
};

/// A glide of the pitch by `semitones` over `time`, then held there.
struct SweepDef {
    float semitones = 0.f;
    float time = 0.f;
    float curve = 1.f;  // 1 is even, higher moves faster first
};

/// A periodic wobble of the pitch.
struct VibratoDef {
    float rate = 0.f;   // Hz
    float depth = 0.f;  // semitones
    float delay = 0.f;  // before it starts
};

/// A resonant filter whose cutoff may move from `cutoff` to `cutoffEnd` over `time`.
struct FilterDef {
    FilterType type = FilterType::None;
    float cutoff = 1000.f;
    float cutoffEnd = 1000.f;
    float time = 0.f;
    float resonance = 0.707f;  // Q
    float curve = 1.f;
};

/// Formant frequencies of the voice at a moment; between keys they move smoothly.
struct VowelKey {
    float time = 0.f;
    std::array<float, 3> formants{};  // F1, F2, F3
};

/// One sound generator of an instrument: a waveform through a filter, shaped by an envelope.
struct LayerDef {
    Waveform wave = Waveform::Sine;
    float frequency = 0.f;  // fixed pitch; 0 follows the played note
    float ratio = 1.f;      // multiple of the note's frequency when following it
    float detune = 0.f;     // cents
    float gain = 1.f;
    float start = 0.f;        // after the note starts
    float length = -1.f;      // gate of this layer; negative: the note's gate
    float pulseWidth = 0.5f;  // 0..1, for Pulse
    float drive = 0.f;        // soft saturation; 0 is clean
    std::uint32_t seed = 0;   // noise sequence; 0: derived from the sound and the layer
    EnvelopeDef envelope;
    SweepDef sweep;
    VibratoDef vibrato;
    FilterDef filter;
    std::vector<VowelKey> vowels;  // Voice only
};

/// Repeats of the signal after a delay, each `feedback` times the one before.
struct EchoDef {
    float delay = 0.f;  // 0: no echo
    float feedback = 0.f;
    float mix = 0.f;
};

/// A playable sound: its layers sound together for each note.
struct InstrumentDef {
    std::string name;
    std::vector<LayerDef> layers;
    float gain = 1.f;
    float pan = 0.f;  // -1 left .. 1 right
    float hitFrequency = 261.63f;  // the pitch of "x" hits in patterns (middle C)
    EchoDef echo;
};

/// One note, or one chord, of one instrument, on the frame grid of the sound. A chord's notes
/// share the instrument's filters and envelopes, as on a keyboard that plays them together.
struct NoteEvent {
    int instrument = 0;  // index into SoundDef::instruments
    std::int64_t startFrame = 0;
    std::int64_t gateFrames = 0;
    std::vector<float> frequencies;  // one per note of the chord, at least one
    float velocity = 1.f;
};

/// A whole clip: instruments and the notes they play. A loop is exactly `loopFrames` long and
/// whatever rings past its end sounds again from its start, as it will when played looping.
struct SoundDef {
    std::string name;  // "group/NAME", e.g. "menu/CLICK"
    int sampleRate = 44100;
    int channels = 1;
    float peak = 0.8f;  // the loudest sample, as a fraction of full scale
    bool loop = false;
    std::int64_t loopFrames = 0;
    std::vector<InstrumentDef> instruments;
    std::vector<NoteEvent> notes;
};

}  // namespace content::sound
