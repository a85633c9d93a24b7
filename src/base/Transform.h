#pragma once

#include "base/Rect.h"
#include "base/Vec2.h"

#include <array>

namespace vrombo {

/// An affine map of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform scaling(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }

    /// Scales and turns about `pivot`, then puts the pivot at `position`.
    static Transform placing(Vec2 position, double rotation, Vec2 scale = {1, 1}, Vec2 pivot = {}) {
        const Vec2 turn = rotation == 0 ? Vec2{1, 0} : Vec2::polar(rotation);
        Transform result{turn.x * scale.x, turn.y * scale.x, -turn.y * scale.y, turn.x * scale.y};
        const Vec2 origin = position - result.applyToVector(pivot);
        result.tx = origin.x;
        result.ty = origin.y;
        return result;
    }

    constexpr Vec2 applyToVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + Vec2{tx, ty}; }

    /// The upright bounds of the mapped rectangle.
    constexpr Rect apply(const Rect& rect) const {
        return Rect::around(std::array{apply(Vec2{rect.x, rect.y}), apply(Vec2{rect.right(), rect.y}),
                                       apply(Vec2{rect.x, rect.bottom()}), apply(Vec2{rect.right(), rect.bottom()})});
    }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    constexpr double determinant() const { return a * d - b * c; }

    /// Not finite when the determinant is 0.
    constexpr Transform inverted() const {
        const double det = determinant();
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    constexpr bool operator==(const Transform&) const = default;
};

} // namespace vrombo
