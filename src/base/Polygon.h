#pragma once

#include "base/Vec2.h"

#include <array>
#include <span>
#include <vector>

namespace vrombo {

/// An outline, closed from its last point back to its first. It may run either way round.
using Polygon = std::vector<Vec2>;
using PolygonView = std::span<const Vec2>;

/// Positive when the outline runs clockwise on screen.
double signedArea(PolygonView outline);

/// The centre of the area. Not finite when there is none.
Vec2 centroid(PolygonView outline);

bool containsPoint(PolygonView outline, Vec2 point);

/// Has an area and never turns both ways. Repeated points and points on a straight edge do no harm.
bool isConvex(PolygonView outline);

/// Is finite, has an area, and neither crosses nor touches itself. Repeated points do no harm.
bool isSimple(PolygonView outline);

/// Indices into the outline, clockwise on screen.
using Triangle = std::array<int, 3>;

/// Ear clipping. An outline that is not simple still gives triangles, as many as can be cut from it.
std::vector<Triangle> triangulate(PolygonView outline);

/// Convex pieces, clockwise on screen, that together cover the outline. Throws an Error unless it is simple.
std::vector<Polygon> decomposeConvex(PolygonView outline);

} // namespace vrombo
