#include "engine/backend/headless/HeadlessPlatform.h"

namespace engine {

bool HeadlessPlatform::Open(const PlatformOptions& options) {
    if (!options.screenshots.empty()) {
        error_ = "--screenshot needs a window; run without --headless (under xvfb-run on a server)";
        return false;
    }
    return true;
}

void HeadlessPlatform::Install(World&) {}

}  // namespace engine
