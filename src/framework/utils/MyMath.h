#pragma once

#include "base/Vec2.h"

#include <span>
#include <vector>

namespace vrombo::MyMath {

/// Brings an angle of up to three half turns into -pi..pi; it corrects by one turn at most.
double normalizeAngle(double angle);

/// The world points of an outline that is turned by `degrees` about `origin`. Each vertex is first rounded to whole
/// pixels. What is built from the result lies at (0, 0), unturned.
std::vector<Vec2> normalizeVertices(std::span<const Vec2> vertices, Vec2 origin, double degrees);

} // namespace vrombo::MyMath
