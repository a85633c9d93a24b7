#pragma once

#include "base/Vec2.h"

#include <span>

namespace vrombo {

/// The roads of the two level maps, each one open polyline. The markers of the maps' layouts stand on them.
struct MapsPoints {
    /// The campaign road, from the top left corner of the scrolling map.
    static const std::span<const Vec2> POINTS;
    /// The cyber zone's road, from the centre of the stage.
    static const std::span<const Vec2> CYBER_POINTS;
};

} // namespace vrombo
