#pragma once

namespace engine {

/// How a keyed value travels from one key to the next: straight, held until the next key, or
/// along a cubic bezier easing with control points (x1, y1) and (x2, y2) in the unit square
/// (x is time, y is progress; the curve runs from (0, 0) to (1, 1)).
class Curve {
public:
    /// Straight interpolation (the default).
    Curve() = default;
    static Curve Linear() { return {}; }
    /// Holds the key's value until the next key.
    static Curve Stepped();
    /// Bezier easing; x1 and x2 must lie in [0, 1] so that time runs forward.
    static Curve Bezier(float x1, float y1, float x2, float y2);

    /// Progress (0 at this key, 1 at the next; a bezier may overshoot) after the fraction u in
    /// [0, 1] of the time between the keys.
    float Ease(float u) const;

    enum class Kind { Linear, Stepped, Bezier };
    Kind kind() const { return kind_; }
    /// The bezier's control points x1, y1, x2, y2 (unused by the other kinds).
    float x1() const { return x1_; }
    float y1() const { return y1_; }
    float x2() const { return x2_; }
    float y2() const { return y2_; }

private:
    Kind kind_ = Kind::Linear;
    float x1_ = 0.f, y1_ = 0.f, x2_ = 1.f, y2_ = 1.f;
};

}  // namespace engine
