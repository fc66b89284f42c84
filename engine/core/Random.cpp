/*
 * Draws all random values from one shared four-word state, which InitState fills from a 64-bit
 * seed. Integers, floats and points all go through NextUInt, so the number and order of calls
 * decide what later calls return.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

// k must stay within 1 to 31, since shifting a 32-bit value by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
    std::uint64_t sm = seed;
    const std::uint64_t a = SplitMix(sm);
    const std::uint64_t b = SplitMix(sm);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;  // the all-zero state never leaves zero
}

std::uint32_t Random::NextUInt() {
    // The result and t both need the old s_[1], so they are taken before the state is mixed.
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The top 32 bits of draw * span are an offset below span: for Range(10, 16) a draw of
    // 0x80000000 gives 3, so 13. Widening first keeps max - min from overflowing.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>((static_cast<std::uint64_t>(NextUInt()) * span) >> 32));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so both ends are reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.f;
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

// Tries points in the enclosing cube until one lies in the sphere, so the number of draws used
// varies.
glm::vec3 Random::insideUnitSphere() {
    for (;;) {
        const glm::vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.f) return p;
    }
}

}  // namespace engine
