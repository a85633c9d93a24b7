/*
 * Finds the height on which the camera rests its view under a world point. `getPathPointXY` asks
 * each stored path for its height and keeps the smallest; y grows downwards, so that is the
 * nearest one below. The choice is remembered between lookups, which is how `RaceCamera` learns
 * through `tweened` that it must smooth.
 */
#include "game/race/camera/CameraPaths.h"

#include <algorithm>

namespace vrombo {

CameraPath::CameraPath(std::vector<Vec2> points) : points_(std::move(points)) {}

std::optional<double> CameraPath::getPoint(double x, double y) const {
    // The range check also guarantees that the search below finds a point.
    if (points_.size() < 2 || x < points_.front().x || x > points_.back().x)
        return std::nullopt;
    // Not a binary search: ground that doubles as a camera path may overhang.
    const auto next = std::find_if(points_.begin() + 1, points_.end(), [x](Vec2 point) { return point.x >= x; });
    const Vec2 a = *(next - 1);
    const Vec2 b = *next;
    // A vertical step would divide by zero, so its far end counts. Between (0, 100) and (200,
    // 300), x = 50 gives 150.
    const double height = a.x == b.x ? b.y : a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
    return height < y ? std::nullopt : std::optional(height);
}

CameraPaths& CameraPaths::instance() {
    static CameraPaths paths;
    return paths;
}

void CameraPaths::addPathByPoints(std::vector<Vec2> points) {
    paths_.emplace_back(std::move(points));
}

std::optional<double> CameraPaths::getPathPointXY(double x, double y) {
    std::optional<double> nearest;
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        const auto height = paths_[i].getPoint(x, y);
        if (height && (!nearest || *height < *nearest)) {
            nearest = height;
            chosen = i;
        }
    }
    // Leaving a path for none counts as a change; gaining one after none does not.
    if (previous_ && previous_ != chosen)
        tweened = true;
    previous_ = chosen;
    return nearest;
}

void CameraPaths::clear() {
    paths_.clear();
    previous_.reset();
    tweened = false;
}

} // namespace vrombo
