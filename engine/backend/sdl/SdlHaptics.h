#pragma once

#include "engine/services/IHapticsService.h"

namespace engine {

class SdlInput;

/// Haptics as game-controller rumble: every connected controller that can rumble does; with no
/// controller nothing happens.
class SdlHaptics final : public IHapticsService {
public:
    static constexpr int kLightImpactMilliseconds = 60;
    static constexpr float kLightImpactStrength = 0.35f;  // of full rumble

    /// Rumbles the controllers `input` has open; `input` must outlive this service.
    explicit SdlHaptics(const SdlInput& input) : input_(input) {}

    void LightImpact() override;
    void Vibrate(int milliseconds, int amplitude) override;
    void Cancel() override;

private:
    void Rumble(float strength, int milliseconds);

    const SdlInput& input_;
};

}  // namespace engine
