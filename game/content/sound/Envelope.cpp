#include "game/content/sound/Envelope.h"

#include <algorithm>
#include <cmath>

namespace content::sound {
namespace {

constexpr double kMinAttackSeconds = 0.0005;  // a note never starts on a step from silence

// Stages last whole frames, so notes of the same length always end on the same frame.
double Frames(double seconds, int sampleRate) { return static_cast<double>(std::lround(seconds * sampleRate)); }

}  // namespace

Envelope::Envelope(const EnvelopeDef& def, std::int64_t gateFrames, int sampleRate)
    : attack_(Frames(std::max<double>(def.attack, kMinAttackSeconds), sampleRate)),
      hold_(Frames(std::max(def.hold, 0.f), sampleRate)),
      decay_(Frames(std::max(def.decay, 0.f), sampleRate)),
      release_(Frames(std::max<double>(def.release, kMinAttackSeconds), sampleRate)),
      sustain_(std::clamp(def.sustain, 0.f, 1.f)),
      curve_(std::max(def.curve, 0.1f)) {
    if (sustain_ <= 0.f) {
        // Percussive: rings through its stages whatever the gate; the decay brings it to 0.
        gate_ = attack_ + hold_ + decay_;
        total_ = static_cast<std::int64_t>(gate_);
    } else {
        gate_ = static_cast<double>(std::max<std::int64_t>(gateFrames, 1));
        total_ = static_cast<std::int64_t>(gate_ + release_);
    }
}

float Envelope::HeldLevel(double frame) const {
    if (frame < attack_) return static_cast<float>(frame / attack_);
    frame -= attack_;
    if (frame < hold_) return 1.f;
    frame -= hold_;
    if (decay_ <= 0.0 || frame >= decay_) return sustain_;
    const double fall = std::pow(1.0 - frame / decay_, static_cast<double>(curve_));
    return static_cast<float>(sustain_ + (1.0 - sustain_) * fall);
}

float Envelope::LevelAt(std::int64_t frame) const {
    if (frame < 0 || frame >= total_) return 0.f;
    const double f = static_cast<double>(frame);
    if (sustain_ <= 0.f) return HeldLevel(f);
    if (f < gate_) return HeldLevel(f);
    const double u = (f - gate_) / release_;
    return static_cast<float>(HeldLevel(gate_) * std::pow(std::max(0.0, 1.0 - u), static_cast<double>(curve_)));
}

}  // namespace content::sound
