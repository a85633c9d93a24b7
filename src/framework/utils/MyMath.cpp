/*
 * Two angle helpers: a single-turn correction and the placing of an outline in the world.
 */
#include "framework/utils/MyMath.h"

#include "base/Math.h"

#include <cmath>

namespace vrombo::MyMath {

double normalizeAngle(double angle) {
    // 1.5 pi becomes -0.5 pi, exactly pi stays, and 4 pi only comes down to 2 pi.
    if (angle > PI)
        return angle - 2 * PI;
    return angle < -PI ? angle + 2 * PI : angle;
}

std::vector<Vec2> normalizeVertices(std::span<const Vec2> vertices, Vec2 origin, double degrees) {
    std::vector<Vec2> points;
    points.reserve(vertices.size());
    for (const Vec2 vertex : vertices) {
        const Vec2 rounded{std::floor(vertex.x + 0.5), std::floor(vertex.y + 0.5)}; // halves go up, also below 0
        points.push_back(origin + rounded.rotated(toRadians(degrees)));
    }
    return points;
}

} // namespace vrombo::MyMath
