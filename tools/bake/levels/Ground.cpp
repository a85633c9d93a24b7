/*
 * Builds a height profile point by point and answers questions about it. extend() keeps the points
 * in order of x, with at most two at one x, and the binary searches of the queries rest on that
 * order. heightAt() interpolates, between() cuts out a stretch with its help, and lowest() and
 * highest() scan such a stretch. The queries need at least one point.
 */
#include "bake/levels/Ground.h"

#include "base/Error.h"

#include <algorithm>

namespace vrombo::bake {
namespace {

constexpr double TOLERANCE = 0.05; // px

double xOf(const GroundPoint& point) {
    return point.at.x;
}

} // namespace

void Ground::extend(Vec2 to, int surface) {
    if (!empty()) {
        const Vec2 last = points_.back().at;
        if (distance(last, to) < TOLERANCE)
            return;
        if (to.x < last.x - TOLERANCE)
            throw Error("the ground cannot lean back to the left: build an overhang as a deck or a shape");
        // Walls are recognised by exactly equal x, so a near miss is snapped: after x = 100, a
        // point at 100.03 lands on 100.
        if (to.x < last.x + TOLERANCE)
            to.x = last.x;
    }
    // Two walls in a row are one: where two pits meet, no sliver of ground stands between them.
    if (points_.size() >= 2 && to.x == points_[points_.size() - 2].at.x) {
        // The middle one of three points at one x goes, and the new point is tried again: from 0
        // down to -50 and back up to 0 leaves just the first point.
        points_.pop_back();
        return extend(to, surface);
    }
    points_.push_back({to, surface});
}

double Ground::heightAt(double x) const {
    const auto next = std::ranges::lower_bound(points_, x, {}, xOf);
    if (next == points_.end())
        return points_.back().at.y;
    if (next == points_.begin())
        return next->at.y;
    // Here from.x < x, so the divisor is above zero.
    const Vec2 from = std::prev(next)->at;
    return lerp(from, next->at, (x - from.x) / (next->at.x - from.x)).y;
}

std::vector<Vec2> Ground::between(double from, double to) const {
    std::vector<Vec2> profile{{from, heightAt(from)}};
    // A wall at `from` comes in whole, one at `to` only with the height on its left.
    for (auto point = std::ranges::lower_bound(points_, from, {}, xOf); point != points_.end() && point->at.x < to;
         ++point)
        if (point->at != profile.back())
            profile.push_back(point->at);
    profile.push_back({to, heightAt(to)});
    return profile;
}

double Ground::lowest(double from, double to) const {
    return std::ranges::min(between(from, to), {}, &Vec2::y).y;
}

double Ground::highest(double from, double to) const {
    return std::ranges::max(between(from, to), {}, &Vec2::y).y;
}

} // namespace vrombo::bake
