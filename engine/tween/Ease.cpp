/*
 * Maps a time fraction to an eased fraction with one pure function and no stored state. EaseValue
 * clamps the input, then picks a closed formula by curve; the power curves share three helpers
 * that differ only in the exponent.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Whole powers by multiplication: a thousand eased tweens a frame should not pay for pow().
double Power(double t, int n) {
    // Starts at t, so the loop multiplies n - 1 times: n = 3 gives t * t * t.
    double r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}
double PowerIn(double t, int n) { return Power(t, n); }
double PowerOut(double t, int n) { return 1.0 - Power(1.0 - t, n); }
// Two half-size curves that meet at 0.5. With n = 3, t = 0.25 gives 0.5^3 / 2 = 0.0625 and t =
// 0.75 gives 1 - 0.5^3 / 2 = 0.9375.
double PowerInOut(double t, int n) {
    return t < 0.5 ? Power(2.0 * t, n) / 2.0 : 1.0 - Power(2.0 - 2.0 * t, n) / 2.0;
}

}  // namespace

double EaseValue(Ease ease, double t) {
    // Beyond 1 the circular curves would take the square root of a negative number and return NaN.
    t = std::clamp(t, 0.0, 1.0);
    constexpr double pi = std::numbers::pi;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0 - std::cos(t * pi / 2.0);
        case Ease::OutSine: return std::sin(t * pi / 2.0);
        case Ease::InOutSine: return (1.0 - std::cos(t * pi)) / 2.0;
        case Ease::InQuad: return PowerIn(t, 2);
        case Ease::OutQuad: return PowerOut(t, 2);
        case Ease::InOutQuad: return PowerInOut(t, 2);
        case Ease::InCubic: return PowerIn(t, 3);
        case Ease::OutCubic: return PowerOut(t, 3);
        case Ease::InOutCubic: return PowerInOut(t, 3);
        case Ease::InQuart: return PowerIn(t, 4);
        case Ease::OutQuart: return PowerOut(t, 4);
        case Ease::InOutQuart: return PowerInOut(t, 4);
        case Ease::InQuint: return PowerIn(t, 5);
        case Ease::OutQuint: return PowerOut(t, 5);
        case Ease::InOutQuint: return PowerInOut(t, 5);
        // The exponential curves never reach their ends on their own; pin them so a tween lands.
        case Ease::InExpo: return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
        // Without the pin, t = 1 would give 1 - 2^-10, about 0.999.
        case Ease::OutExpo: return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, 10.0 - 20.0 * t)) / 2.0;
        case Ease::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - (2.0 - 2.0 * t) * (2.0 - 2.0 * t)) + 1.0) / 2.0;
    }
    // Reached only by a value outside the enumeration, which is eased linearly.
    return t;
}

}  // namespace engine
