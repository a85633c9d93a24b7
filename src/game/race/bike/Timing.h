#pragma once

namespace vrombo {

/// Whether `time` is more than `limit`. Sixty steps of a sixtieth add up to a hair over one second; that is not more.
constexpr bool exceeds(double time, double limit) {
    return time > limit + 1e-9;
}

} // namespace vrombo
