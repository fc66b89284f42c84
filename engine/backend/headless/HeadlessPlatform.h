#pragma once

#include "engine/platform/Platform.h"

namespace engine {

/// No window, no drawing, no pacing: frames run as fast as the machine allows. Used by tests,
/// CI, simulation and replays. Screenshots cannot be taken here and are refused at Open. The
/// screen is the 1280x720 reference and text is measured by the deterministic stand-in font.
class HeadlessPlatform final : public Platform {
public:
    bool Open(const PlatformOptions& options) override;
    void Install(World& world) override;
    /// Forgets pointer state.
    void Close() override;
    bool headless() const override { return true; }
};

}  // namespace engine
