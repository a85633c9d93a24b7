#pragma once

namespace vrombo {

/// Maps the share of a tween's time that has passed to the share of its way, both 0 at the start and 1 at the end.
using Easing = double (*)(double);

namespace Ease {

constexpr double linear(double t) {
    return t;
}

constexpr double quadOut(double t) {
    return t * (2 - t);
}

constexpr double cubicOut(double t) {
    const double left = 1 - t;
    return 1 - left * left * left;
}

/// Overshoots by a tenth and settles.
constexpr double backOut(double t) {
    constexpr double TENSION = 1.70158;
    const double left = 1 - t;
    return 1 - left * left * ((TENSION + 1) * left - TENSION);
}

} // namespace Ease
} // namespace vrombo
