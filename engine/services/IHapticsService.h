#pragma once

namespace engine {

/// Vibration feedback. Called on the main thread.
class IHapticsService {
public:
    static constexpr int kMinAmplitude = 1;    // weakest vibration
    static constexpr int kMaxAmplitude = 255;  // strongest vibration

    virtual ~IHapticsService();

    /// One short, light pulse, as for a hit taken.
    virtual void LightImpact() = 0;
    /// Vibrates for `milliseconds` at `amplitude`; amplitudes outside kMinAmplitude..kMaxAmplitude
    /// are clamped, and a duration of zero or less does nothing.
    virtual void Vibrate(int milliseconds, int amplitude) = 0;
    /// Stops any vibration in progress.
    virtual void Cancel() = 0;
};

}  // namespace engine
