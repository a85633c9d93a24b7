#pragma once

#include "base/Polygon.h"

namespace vrombo::physics {

class Shape;

/// Buoyancy and drag, by the area of a solid that lies in a fluid.
class FluidForces {
public:
    void apply(const Shape& fluid, const Shape& solid, Vec2 gravity, double time);

private:
    /// Leaves in `submerged_` what of it lies to the right of the line from `from` to `to`.
    void clip(Vec2 from, Vec2 to);

    // Scratch lists, kept for their capacity.
    Polygon pool_;
    Polygon submerged_;
    Polygon clipped_;
};

} // namespace vrombo::physics
