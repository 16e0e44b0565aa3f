// Points and 2D affine transforms for drawing posed figures (image space: y grows down).
#pragma once

#include <cmath>

namespace artgen {

struct Point {
    float x = 0, y = 0;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
};

// Row-major 2x3 matrix: x' = a x + b y + tx, y' = c x + d y + ty.
struct Transform {
    float a = 1, b = 0, tx = 0, c = 0, d = 1, ty = 0;

    Point apply(Point p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    // this ∘ other: other is applied first.
    Transform then(const Transform& o) const {
        return {o.a * a + o.c * b, o.b * a + o.d * b, o.tx * a + o.ty * b + tx,
                o.a * c + o.c * d, o.b * c + o.d * d, o.tx * c + o.ty * d + ty};
    }
    float scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

    static Transform translate(float x, float y) { return {1, 0, x, 0, 1, y}; }
    static Transform scaling(float sx, float sy) { return {sx, 0, 0, 0, sy, 0}; }
    // Clockwise on screen for positive radians (y down).
    static Transform rotation(float radians) {
        const float cs = std::cos(radians), sn = std::sin(radians);
        return {cs, -sn, 0, sn, cs, 0};
    }
    // Rotation about a pivot point.
    static Transform rotationAbout(Point pivot, float radians) {
        return translate(pivot.x, pivot.y).then(rotation(radians)).then(translate(-pivot.x, -pivot.y));
    }
};

inline constexpr float kPi = 3.14159265358979f;

}  // namespace artgen
