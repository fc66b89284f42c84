#pragma once

#include "engine/services/IHapticsService.h"

namespace engine {

/// Haptics for a machine with nothing to vibrate: every call is accepted and has no effect.
class NullHapticsService final : public IHapticsService {
public:
    void LightImpact() override;
    void Vibrate(int milliseconds, int amplitude) override;
    void Cancel() override;
};

}  // namespace engine
