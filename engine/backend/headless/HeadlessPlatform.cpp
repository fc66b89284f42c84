/*
 * Runs the engine without a window: Open refuses screenshot requests before it touches any shared
 * state, then resets screen, font and pointers, and Close resets the pointers once more.
 */
#include "engine/backend/headless/HeadlessPlatform.h"

#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Fonts.h"

namespace engine {

bool HeadlessPlatform::Open(const PlatformOptions& options) {
    if (!options.screenshots.empty()) {
        error_ = "--screenshot needs a window; run without --headless (under xvfb-run on a server)";
        return false;
    }
    Screen::Reset();
    Fonts::Set(nullptr);
    EventSystem::Reset();
    return true;
}

void HeadlessPlatform::Install(World&) {}

void HeadlessPlatform::Close() { EventSystem::Reset(); }

}  // namespace engine
