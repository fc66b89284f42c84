#pragma once

#include <cmath>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// A 2D affine transform: p' = (a, b) * p.x + (c, d) * p.y + (tx, ty). Plain data, identity by
/// default; composition reads right to left like matrices (parent * child).
struct Affine2 {
    float a = 1.f, b = 0.f;   // image of the x axis
    float c = 0.f, d = 1.f;   // image of the y axis
    float tx = 0.f, ty = 0.f; // translation

    /// Translate * rotate (degrees, counter-clockwise) * scale, the order bones use.
    static Affine2 FromTRS(float x, float y, float degrees, float scaleX, float scaleY) {
        const float r = degrees * kRadiansPerDegree;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }

    /// The x/y part of a 3D object matrix (z rotation, x/y scale and translation); a negative x
    /// scale in it mirrors everything drawn through this transform.
    static Affine2 FromMatrix(const glm::mat4& m) {
        return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]};
    }

    /// Maps a point.
    glm::vec2 Apply(glm::vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Maps a direction (no translation).
    glm::vec2 ApplyVector(glm::vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// Negative when the transform mirrors.
    float Determinant() const { return a * d - b * c; }

    /// The transform that applies r first, then l.
    friend Affine2 operator*(const Affine2& l, const Affine2& r) {
        return {l.a * r.a + l.c * r.b,  l.b * r.a + l.d * r.b,
                l.a * r.c + l.c * r.d,  l.b * r.c + l.d * r.d,
                l.a * r.tx + l.c * r.ty + l.tx, l.b * r.tx + l.d * r.ty + l.ty};
    }

    /// The transform that undoes this one; identity for one that squashes the plane flat.
    Affine2 Inverse() const {
        const float det = Determinant();
        if (det == 0.f) return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    /// The transform `t` of the way from `from` to `to`: each axis turns along the shorter way
    /// round and changes its length evenly, and the origin moves in a straight line, so a limb
    /// that swings keeps its length on the way (a plain blend of the numbers would shorten it).
    static Affine2 Between(const Affine2& from, const Affine2& to, float t) {
        const auto axis = [t](float x0, float y0, float x1, float y1, float& x, float& y) {
            const float len0 = std::sqrt(x0 * x0 + y0 * y0), len1 = std::sqrt(x1 * x1 + y1 * y1);
            if (len0 <= 0.f || len1 <= 0.f) {
                x = x0 + (x1 - x0) * t;
                y = y0 + (y1 - y0) * t;
                return;
            }
            const float a0 = std::atan2(y0, x0);
            float turn = std::atan2(y1, x1) - a0;
            if (turn > kPi) turn -= 2.f * kPi;
            if (turn < -kPi) turn += 2.f * kPi;
            const float angle = a0 + turn * t, len = len0 + (len1 - len0) * t;
            x = std::cos(angle) * len;
            y = std::sin(angle) * len;
        };
        Affine2 m;
        axis(from.a, from.b, to.a, to.b, m.a, m.b);
        axis(from.c, from.d, to.c, to.d, m.c, m.d);
        m.tx = from.tx + (to.tx - from.tx) * t;
        m.ty = from.ty + (to.ty - from.ty) * t;
        return m;
    }

    static constexpr float kPi = 3.14159265358979323846f;
    static constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.f;
};

}  // namespace engine
