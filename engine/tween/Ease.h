#pragma once

#include <cstdint>

namespace engine {

/// The shape of a tween's progress: how the fraction of time passed maps to the fraction of the
/// way travelled. In* start slow, Out* end slow, InOut* do both.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
};

/// The eased fraction for a time fraction t (clamped to 0..1); every ease maps 0 to 0 and 1 to 1.
double EaseValue(Ease ease, double t);

}  // namespace engine
