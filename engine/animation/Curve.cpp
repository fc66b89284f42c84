/*
 * Builds easing curves and turns the time fraction between two keys into progress. For a bezier,
 * Ease has to invert the curve: it searches for the parameter s whose x equals u, then returns the
 * y at that s. Newton steps starting from s = u try first, and bisection starts over on the whole
 * range when they stall or run out.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Newton steps on x(s) = u converge in a handful of iterations for easing curves; the bisection
// afterwards guarantees an answer for the flat spots where the derivative vanishes.
constexpr int kNewtonSteps = 6;
constexpr int kBisectionSteps = 24;
constexpr float kSolveTolerance = 1e-6f;

float BezierCoordinate(float s, float p1, float p2) {
    const float inv = 1.f - s;
    return 3.f * inv * inv * s * p1 + 3.f * inv * s * s * p2 + s * s * s;
}

float BezierSlope(float s, float p1, float p2) {
    const float inv = 1.f - s;
    return 3.f * inv * inv * p1 + 6.f * inv * s * (p2 - p1) + 3.f * s * s * (1.f - p2);
}

}  // namespace

Curve Curve::Stepped() {
    Curve c;
    c.kind_ = Kind::Stepped;
    return c;
}

Curve Curve::Bezier(float x1, float y1, float x2, float y2) {
    Curve c;
    c.kind_ = Kind::Bezier;
    // Clamping both x controls keeps x(s) from running backwards on [0, 1], which the bisection in
    // Ease relies on to pick a half; y stays free so progress can overshoot.
    c.x1_ = std::clamp(x1, 0.f, 1.f);
    c.y1_ = y1;
    c.x2_ = std::clamp(x2, 0.f, 1.f);
    c.y2_ = y2;
    return c;
}

float Curve::Ease(float u) const {
    switch (kind_) {
        case Kind::Linear: return u;
        case Kind::Stepped: return u >= 1.f ? 1.f : 0.f;
        case Kind::Bezier: break;
    }
    if (u <= 0.f) return 0.f;
    if (u >= 1.f) return 1.f;
    float s = u;
    for (int i = 0; i < kNewtonSteps; ++i) {
        const float err = BezierCoordinate(s, x1_, x2_) - u;
        if (std::fabs(err) < kSolveTolerance) return BezierCoordinate(s, y1_, y2_);
        const float slope = BezierSlope(s, x1_, x2_);
        // A nearly flat x(s) would make err / slope huge, so bisection takes over here.
        if (std::fabs(slope) < kSolveTolerance) break;
        s = std::clamp(s - err / slope, 0.f, 1.f);
    }
    float lo = 0.f, hi = 1.f;
    s = u;
    for (int i = 0; i < kBisectionSteps; ++i) {
        const float x = BezierCoordinate(s, x1_, x2_);
        if (std::fabs(x - u) < kSolveTolerance) break;
        (x < u ? lo : hi) = s;
        s = 0.5f * (lo + hi);
    }
    return BezierCoordinate(s, y1_, y2_);
}

}  // namespace engine
