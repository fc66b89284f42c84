#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace engine {

/// The game's one random generator (xoshiro128**), seeded once; identical sequences on every
/// platform because the float conversions are our own.
class Random {
public:
    /// Restarts the sequence from this seed.
    static void InitState(std::uint64_t seed);
    /// An integer in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    /// A float in [min, max].
    static float Range(float min, float max);
    /// A float in [0, 1].
    static float value();
    /// A point inside the unit sphere.
    static glm::vec3 insideUnitSphere();
    /// The raw next 32 bits.
    static std::uint32_t NextUInt();

private:
    static inline std::uint32_t s_[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u};
};

}  // namespace engine
