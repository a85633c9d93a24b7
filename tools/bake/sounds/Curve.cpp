/*
 * Reads a curve from text and evaluates it at a given time. The constructor insists on strictly
 * rising times, and the lookup depends on that for its binary search and for dividing by the gap
 * between two points.
 */
#include "bake/sounds/Curve.h"

#include "bake/Script.h"
#include "base/Error.h"

#include <algorithm>
#include <cmath>

namespace vrombo::bake {

Curve::Curve(std::string_view text, const Variables& variables) {
    for (const std::string_view point : splitOutsideBrackets(text, ',')) {
        const auto parts = splitOutsideBrackets(point, ':');
        // A point without a colon stands at time 0, so it can only come first: "5" is a constant,
        // but "5,3" is refused.
        const double time = parts.size() == 2 ? evaluateNumber(parts[0], variables) : 0;
        if (parts.size() > 2 || (!points_.empty() && time <= points_.back().time))
            throw Error("a curve is seconds:value,seconds:value with rising times, not \"{}\"", text);
        points_.push_back({time, evaluateNumber(parts.back(), variables)});
    }
}

double Curve::operator()(double seconds) const {
    // Finds the first point later than `seconds`, so a time exactly on a point yields that point's
    // value.
    const auto next = std::ranges::upper_bound(points_, seconds, {}, &Point::time);
    if (next == points_.begin())
        return next->value;
    const Point& from = next[-1];
    if (next == points_.end())
        return from.value;
    const double share = (seconds - from.time) / (next->time - from.time);
    // Halfway from 100 to 400 this gives 200, where a straight line would give 250. A ratio cannot
    // start from or reach zero, hence the other case.
    return from.value > 0 && next->value > 0 ? from.value * std::pow(next->value / from.value, share)
                                             : std::lerp(from.value, next->value, share);
}

// Looking at the points is enough, since the values between two points never leave their range.
double Curve::lowest() const {
    return std::ranges::min(points_, {}, &Point::value).value;
}

double Curve::highest() const {
    return std::ranges::max(points_, {}, &Point::value).value;
}

} // namespace vrombo::bake
