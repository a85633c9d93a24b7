#pragma once

namespace vrombo {

/// Whether a time that is counted down in fixed steps has run out. The rounding noise of the steps must not buy it
/// one more, or a motor's quarter turn would end a degree or two off.
constexpr bool isUp(double secondsLeft) {
    return secondsLeft < 1e-9;
}

} // namespace vrombo
