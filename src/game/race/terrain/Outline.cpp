/*
 * Reads the points of a record, turns them if it has a rotation, and rejects shapes without length
 * or area. Both public readers share `read` and differ in their checks. `seenFrom` changes the
 * origin while every point keeps its place.
 */
#include "game/race/terrain/Outline.h"

#include "base/Error.h"
#include "base/Polygon.h"
#include "framework/utils/MyMath.h"
#include "game/data/Params.h"

#include <algorithm>

namespace vrombo {

namespace {

Outline read(const Params& params, std::size_t minCount) {
    Outline outline{params.position(), params.points("vertices", minCount)};
    // Turned points come back with a zero origin, which the sum of origin and vertex already
    // allows for.
    if (const double degrees = params.number("rotation", 0); degrees != 0)
        return {{}, MyMath::normalizeVertices(outline.vertices, outline.origin, degrees)};
    return outline;
}

} // namespace

Outline Outline::readPath(const Params& params) {
    Outline path = read(params, 2);
    // A repeated point has no direction; rounding a turned record can make one.
    path.vertices.erase(std::unique(path.vertices.begin(), path.vertices.end()), path.vertices.end());
    // Only neighbours were merged: (0, 0), (0, 0), (5, 0) keeps two points and passes, while a
    // path of one repeated point ends up here.
    if (path.vertices.size() < 2)
        throw Error("the path has no length");
    return path;
}

Outline Outline::readPolygon(const Params& params) {
    Outline polygon = read(params, 3);
    // Points on one straight line give zero. Either winding order passes, as only the sign
    // differs.
    if (signedArea(polygon.vertices) == 0)
        throw Error("the outline has no area");
    return polygon;
}

Outline Outline::seenFrom(Vec2 newOrigin) const {
    Outline moved{newOrigin, vertices};
    // Origin (10, 0) with vertex (1, 0), seen from (4, 0), gives (7, 0); both add up to (11, 0).
    for (Vec2& vertex : moved.vertices)
        vertex += origin - newOrigin;
    return moved;
}

} // namespace vrombo
