#pragma once

#include "framework/graphics/PictureContainer.h"
#include "framework/graphics/SpriteList.h"

namespace vrombo {

/// A named piece of a picture, as a layout or a geometry table would give it.
struct MeasuredPiece {
    double x = 0;
    double y = 0;
    double r = 0; ///< radians
    double w = 0;
    double h = 0;
    SpriteData sprite;
};

/// The position of a child that marks a joint. Throws if there is no such child.
Vec2 measureJoint(const PictureContainer& picture, std::string_view name);

/// Measures a child by its own child "rect", which marks its box and is hidden for good, and renders it upright. Throws
/// if either is missing.
MeasuredPiece measurePiece(const PictureContainer& picture, std::string_view name);

} // namespace vrombo
