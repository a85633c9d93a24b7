#pragma once

#include "base/Polygon.h"

namespace vrombo::physics {

/// Anything smaller counts as having no area.
constexpr double MIN_AREA = 1e-6; // px^2

/// How the area of a clockwise polygon is spread.
struct PolygonMass {
    double area = 0;
    Vec2 centroid;
    /// The mean squared distance from the centroid: the moment of inertia of a unit mass.
    double gyrationSquared = 0;

    static PolygonMass of(PolygonView outline) {
        // A fan of triangles from the first corner, which keeps the sums precise far from the origin.
        double area = 0;
        Vec2 firstMoment;
        double secondMoment = 0;
        for (std::size_t i = 2; i < outline.size(); ++i) {
            const Vec2 a = outline[i - 1] - outline[0];
            const Vec2 b = outline[i] - outline[0];
            const double part = cross(a, b) / 2;
            area += part;
            firstMoment += (a + b) * (part / 3);
            secondMoment += (dot(a, a) + dot(a, b) + dot(b, b)) * part / 6;
        }
        if (area <= 0)
            return {};
        const Vec2 offset = firstMoment / area;
        return {area, outline[0] + offset, secondMoment / area - offset.lengthSquared()};
    }
};

} // namespace vrombo::physics
