#pragma once

#include "base/Vec2.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace vrombo {

/// A line through the level that the camera keeps at the bottom of its view.
class CameraPath {
public:
    /// Two or more world points, in order of growing x.
    explicit CameraPath(std::vector<Vec2> points);

    /// The path's height at `x`, provided that it passes there at or below `y`.
    std::optional<double> getPoint(double x, double y) const;

private:
    std::vector<Vec2> points_;
};

/// The camera paths of the current level.
class CameraPaths {
public:
    static CameraPaths& instance();

    void addPathByPoints(std::vector<Vec2> points);

    /// The height of the nearest path at or below the point.
    std::optional<double> getPathPointXY(double x, double y);

    void clear();

    /// Set once a lookup has left the path of the lookup before it: from then on the camera must move smoothly.
    bool tweened = false;

private:
    std::vector<CameraPath> paths_;
    std::optional<std::size_t> previous_;
};

} // namespace vrombo
