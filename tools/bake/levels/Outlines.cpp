/*
 * Computes closed outlines as lists of points, with y pointing up. Boxes and discs go clockwise
 * round their centre. Bands and islands take the path as one edge and come back along the other
 * from its end to its start, so that the two edges join into one loop.
 */
#include "bake/levels/Outlines.h"

#include "base/Math.h"
#include "base/Random.h"
#include "base/Rect.h"

#include <algorithm>

namespace vrombo::bake {
namespace {

constexpr double DISC_EDGE = 14;   // px
constexpr double TOOTH_DEPTH = 12; // px
constexpr double KEEL_EDGE = 70;   // px

} // namespace

Polygon boxOutline(Vec2 centre, Vec2 size, double turn) {
    Polygon corners{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    for (Vec2& corner : corners)
        corner = centre + Vec2{corner.x * size.x / 2, corner.y * size.y / 2}.rotated(toRadians(turn));
    return corners;
}

Polygon discOutline(Vec2 centre, double radius, int teeth) {
    // About one corner per 14 px of rim, within limits: radius 50 gives 22, radius 10 the least,
    // 12.
    const int count = teeth > 0 ? teeth : std::clamp(static_cast<int>(2 * PI * radius / DISC_EDGE), 12, 48);
    Polygon outline;
    for (int i = 0; i < count; ++i) {
        outline.push_back(centre + Vec2::polar(-2 * PI * i / count, radius));
        // The notch lies a quarter step after the tip, which makes one flank steep and the other
        // long.
        if (teeth > 0)
            outline.push_back(centre + Vec2::polar(-2 * PI * (i + 0.25) / count, radius - TOOTH_DEPTH));
    }
    return outline;
}

Polygon bandOutline(PolygonView path, double thickness) {
    Polygon outline(path.begin(), path.end());
    for (std::size_t i = path.size(); i-- > 0;) {
        const Vec2 before = (path[i] - path[i == 0 ? 0 : i - 1]).normalized();
        const Vec2 after = (path[std::min(i + 1, path.size() - 1)] - path[i]).normalized();
        const Vec2 along = (before + after).normalized();
        // A bend needs a longer offset to keep the band's thickness: a right angle gives 1 /
        // 0.707, about 1.41. The 0.5 caps this at 2 for sharp turns. At either end one direction
        // is zero, and the maximum takes the other.
        const double mitre = 1 / std::max({dot(along, before), dot(along, after), 0.5});
        outline.push_back(path[i] - along.perpendicular() * thickness * mitre);
    }
    return outline;
}

Polygon islandOutline(PolygonView path, double depth) {
    const Rect bounds = Rect::around(path);
    const int count = std::max(3, static_cast<int>(bounds.width / KEEL_EDGE));
    // Seeded with the number of points, so that the same path gets the same keel in both runs.
    Random random(path.size());
    Polygon outline(path.begin(), path.end());
    for (int i = 0; i <= count; ++i) {
        // Stays a little inside 0 and 1, so the keel begins and ends slightly in from the sides.
        const double across = (i + 0.2) / (count + 0.4);
        const double keel = depth * std::sqrt(std::sin(PI * across)) * random.uniform(0.8, 1);
        outline.push_back({bounds.right() - bounds.width * across, bounds.y - keel});
    }
    return outline;
}

} // namespace vrombo::bake
