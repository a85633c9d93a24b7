#pragma once

#include "base/Polygon.h"

namespace vrombo::bake {

// The outlines of shapes, with y pointing up and angles in degrees, counter-clockwise.

Polygon boxOutline(Vec2 centre, Vec2 size, double turn);

/// A circle or, with `teeth`, a saw blade whose tips lie on that circle.
Polygon discOutline(Vec2 centre, double radius, int teeth);

/// The slab of that thickness which lies under `path`, on its right-hand side.
Polygon bandOutline(PolygonView path, double thickness);

/// An island: `path` on top, and under it a keel that is `depth` deep in the middle.
Polygon islandOutline(PolygonView path, double depth);

} // namespace vrombo::bake
