#pragma once

#include "base/Vec2.h"

#include <span>
#include <vector>

namespace vrombo::bake {

struct GroundPoint {
    Vec2 at;
    int surface = 0; ///< the top line of the stretch that ends here
};

/// A height profile from left to right, with y pointing up. Two points of the same x make a wall.
class Ground {
public:
    /// Throws an Error for a point to the left of the last.
    void extend(Vec2 to, int surface = 0);

    std::span<const GroundPoint> points() const { return points_; }
    bool empty() const { return points_.empty(); }
    double left() const { return points_.front().at.x; }
    double right() const { return points_.back().at.x; }

    /// Level beyond both ends. At a wall, the height on its left.
    double heightAt(double x) const;

    /// The profile from `from` to `to`, cut off exactly there.
    std::vector<Vec2> between(double from, double to) const;

    double lowest(double from, double to) const;
    double highest(double from, double to) const;

private:
    std::vector<GroundPoint> points_;
};

} // namespace vrombo::bake
