/*
 * Plays haptics as controller rumble: LightImpact, Vibrate and Cancel all go through Rumble, which
 * sends one level to both motors of each controller that SdlInput has open.
 */
#include "engine/backend/sdl/SdlHaptics.h"

#include <algorithm>

#include <SDL.h>

#include "engine/backend/sdl/SdlInput.h"

namespace engine {
namespace {
constexpr float kFullRumble = 65535.f;
}

void SdlHaptics::Rumble(float strength, int milliseconds) {
    // The clamp keeps the product within 16 bits: the light impact's 0.35 becomes 22937 of 65535.
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.f, 1.f) * kFullRumble);
    for (SDL_GameController* c : input_.controllers()) {
        // Controllers without motors refuse; that is not worth a message on every hit.
        SDL_GameControllerRumble(c, level, level, static_cast<Uint32>(std::max(0, milliseconds)));
    }
}

void SdlHaptics::LightImpact() { Rumble(kLightImpactStrength, kLightImpactMilliseconds); }

void SdlHaptics::Vibrate(int milliseconds, int amplitude) {
    if (milliseconds <= 0) return;
    const int a = std::clamp(amplitude, kMinAmplitude, kMaxAmplitude);
    Rumble(static_cast<float>(a) / static_cast<float>(kMaxAmplitude), milliseconds);
}

void SdlHaptics::Cancel() { Rumble(0.f, 0); }

}  // namespace engine
