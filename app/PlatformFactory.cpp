#include "app/PlatformFactory.h"

#include "engine/backend/headless/HeadlessPlatform.h"

std::unique_ptr<engine::Platform> CreatePlatform(bool headless) {
    (void)headless;
    return std::make_unique<engine::HeadlessPlatform>();
}
