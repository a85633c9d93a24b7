#pragma once

#include "base/Vec2.h"

namespace vrombo::physics {

class Body;

/// What becomes of the body's next `motion` when it may not pass through anything. It ends a little inside what
/// it meets, where the ordinary contact test takes over, and keeps its motion along that surface.
Vec2 sweep(const Body& body, Vec2 motion);

} // namespace vrombo::physics
