/*
 * Produces repeatable pseudo-random numbers; both Range methods advance the same state, so an
 * added draw changes the ones after it.
 */
#include "game/content/maps/ArtNoise.h"

namespace content {

std::uint32_t ArtNoise::Next() {
    // xorshift32: plenty for scattering stars and windows.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float ArtNoise::Range(float min, float max) {
    constexpr float kInv24 = 1.0f / 16777216.0f;
    // Twenty-four bits fit a float exactly, so unit stays below 1.
    const float unit = static_cast<float>(Next() >> 8) * kInv24;
    return min + (max - min) * unit;
}

int ArtNoise::Range(int min, int max) {
    if (max <= min) return min;
    return min + static_cast<int>(Next() % static_cast<std::uint32_t>(max - min));
}

}  // namespace content
