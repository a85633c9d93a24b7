#pragma once

#include "framework/gamecore/TorsaPhysics.h"
#include "framework/utils/TorsaUtil.h"

#include <algorithm>

// How motors, hinges and movers find their bodies: among those that earlier records have put under their point.

namespace vrombo {

/// The body at `point` that was built last of those that `accepts`, or null.
template <class Predicate>
physics::Body* topBodyAt(Vec2 point, Predicate accepts) {
    const auto bodies = TorsaUtil::bodiesUnderPoint(TorsaPhysics::space(), point);
    const auto found =
        std::find_if(bodies.rbegin(), bodies.rend(), [&](physics::Body* body) { return accepts(*body); });
    return found == bodies.rend() ? nullptr : *found;
}

inline physics::Body* topDynamicBodyAt(Vec2 point) {
    return topBodyAt(point, [](const physics::Body& body) { return body.isDynamic(); });
}

} // namespace vrombo
