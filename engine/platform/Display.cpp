/*
 * Keeps one shared fullscreen flag in step with an optional switcher.
 */
#include "engine/platform/Display.h"

#include <utility>

namespace engine {

bool Display::fullscreen() { return fullscreen_; }

// The switcher's answer is stored rather than `on`, so a refused switch does not falsify the flag.
void Display::SetFullscreen(bool on) { fullscreen_ = switcher_ ? switcher_(on) : on; }

void Display::Install(Switcher switcher, bool fullscreenNow) {
    switcher_ = std::move(switcher);
    fullscreen_ = fullscreenNow;
}

void Display::NoteFullscreen(bool on) { fullscreen_ = on; }

}  // namespace engine
