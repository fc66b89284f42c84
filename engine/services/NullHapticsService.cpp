/*
 * Each haptics request returns at once and leaves no state.
 */
#include "engine/services/NullHapticsService.h"

namespace engine {

void NullHapticsService::LightImpact() {}

void NullHapticsService::Vibrate(int, int) {}

void NullHapticsService::Cancel() {}

}  // namespace engine
