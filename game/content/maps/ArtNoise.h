#pragma once

#include <cstdint>

namespace content {

// A small deterministic number source for procedural art. The arenas draw their details from
// it rather than from the game's random generator, so building a map never shifts the fight's
// random sequence and every arena looks the same on every run.
class ArtNoise {
public:
    explicit ArtNoise(std::uint32_t seed) : state_(seed ? seed : 1u) {}

    // A float in [min, max).
    float Range(float min, float max);
    // An integer in [min, max); min when max <= min.
    int Range(int min, int max);
    // True with this chance (0..1).
    bool Chance(float chance) { return Range(0.0f, 1.0f) < chance; }

private:
    std::uint32_t Next();

    std::uint32_t state_;
};

}  // namespace content
