#pragma once

#include "engine/display/Shape.h"

#include <memory>
#include <span>

// The textures of both painters follow the current level's theme, and their fills lie on one grid for the whole
// world, so that neighbouring shapes join without a seam.

namespace vrombo {

/// The drawing of a free polygon of the landscape.
class LandscapeShape : public Shape {};

namespace GraphicUtil {

/// Ground along `points`, which are relative to `position`: a fill from the line to a screen's height below its
/// lowest point, and the line itself in the texture that `lineId` picks.
std::shared_ptr<Shape> createGround(Vec2 position, std::span<const Vec2> points, bool drawLine, bool drawShape,
                                    int lineId);

/// A polygon with the fill and edge that `layer` picks; `line` turns on the edge of layer 2. Null when there is no
/// fill texture.
std::shared_ptr<LandscapeShape> createLandscapeShape(Vec2 position, std::span<const Vec2> vertices, int layer,
                                                     bool line);

} // namespace GraphicUtil
} // namespace vrombo
