#pragma once

#include <cmath>

namespace vrombo {

/// A point or a direction. Y points down, so positive angles turn clockwise on screen.
struct Vec2 {
    double x = 0;
    double y = 0;

    static Vec2 polar(double angle, double length = 1) { return {length * std::cos(angle), length * std::sin(angle)}; }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(double factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr double lengthSquared() const { return x * x + y * y; }
    double length() const { return std::sqrt(lengthSquared()); }
    double angle() const { return std::atan2(y, x); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }

    /// A quarter turn clockwise: to the right of the direction of travel, so downward for a vector along +x.
    constexpr Vec2 perpendicular() const { return {-y, x}; }

    /// The zero vector stays zero.
    Vec2 normalized() const {
        const double size = length();
        return size > 0 ? *this / size : Vec2{};
    }

    Vec2 rotated(double by) const {
        const Vec2 turn = polar(by);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }
};

constexpr Vec2 operator*(double factor, Vec2 v) {
    return v * factor;
}

constexpr double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// Positive when `b` points clockwise of `a` on screen.
constexpr double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

constexpr Vec2 lerp(Vec2 from, Vec2 to, double t) {
    return from + (to - from) * t;
}

inline double distance(Vec2 a, Vec2 b) {
    return (b - a).length();
}

} // namespace vrombo
