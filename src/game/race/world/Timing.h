#pragma once

namespace vrombo {

/// Whether `time` is more than `limit`. Sixty steps of a sixtieth add up to a hair over one second; that is not more.
constexpr bool exceeds(double time, double limit) {
    return time > limit + 1e-9;
}

/// Whether a time that is counted down in fixed steps has run out. The rounding noise of the steps must not buy it
/// one more, or a motor's quarter turn would end a degree or two off.
constexpr bool isUp(double secondsLeft) {
    return !exceeds(secondsLeft, 0);
}

} // namespace vrombo
