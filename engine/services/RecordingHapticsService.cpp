/*
 * Appends each request to one list without clamping, so a test sees the very duration and
 * amplitude the caller passed.
 */
#include "engine/services/RecordingHapticsService.h"

namespace engine {

void RecordingHapticsService::LightImpact() { calls_.push_back({Kind::LightImpact}); }

void RecordingHapticsService::Vibrate(int milliseconds, int amplitude) {
    calls_.push_back({Kind::Vibrate, milliseconds, amplitude});
}

void RecordingHapticsService::Cancel() { calls_.push_back({Kind::Cancel}); }

}  // namespace engine
