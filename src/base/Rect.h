/*
 * Describes a rectangle by corner and size, with y growing downwards. The left and top edges
 * belong to it and the right and bottom ones do not, so neighbours that share an edge have no
 * point in common.
 */
#pragma once

#include "base/Vec2.h"

#include <algorithm>
#include <span>

namespace vrombo {

/// An upright rectangle, by its top-left corner and its size.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    /// The smallest rectangle that holds every point; empty for none.
    static constexpr Rect around(std::span<const Vec2> points) {
        if (points.empty())
            return {};
        // Starting from a real point rather than from zero keeps the origin out of the result.
        Vec2 low = points.front();
        Vec2 high = low;
        for (const Vec2 point : points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        return fromEdges(low.x, low.y, high.x, high.y);
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // A negative size counts as empty too, and so does the box around a single point.
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    constexpr bool intersects(const Rect& other) const {
        // Strict comparisons: rectangles that merely touch do not intersect.
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    constexpr Rect inflated(double margin) const {
        // The margin is added on both sides. A negative one shrinks the rectangle and may leave it
        // empty.
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    /// An empty rectangle adds nothing.
    constexpr Rect united(const Rect& other) const {
        // Without this, the position of an empty rectangle would stretch the result.
        if (empty() || other.empty())
            return empty() ? other : *this;
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }
};

} // namespace vrombo
