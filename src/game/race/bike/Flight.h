#pragma once

#include "base/Math.h"

#include <algorithm>

namespace vrombo {

/// Whole turns in `angle`; a remaining half turn or more counts as one.
constexpr int countFlips(double angle) {
    return static_cast<int>((angle + PI) / (2 * PI));
}

/// How long the bike has been in the air, and how far it has turned each way from its angle at take-off.
class Flight {
public:
    constexpr void advance(double rotation, double time) {
        if (flyTime_ == 0)
            resetAngles(rotation);
        minFlyAngle_ = std::min(minFlyAngle_, rotation);
        maxFlyAngle_ = std::max(maxFlyAngle_, rotation);
        flyTime_ += time;
    }

    /// Forgets the turns made so far; the time goes on.
    constexpr void resetAngles(double rotation) { startFlyAngle_ = minFlyAngle_ = maxFlyAngle_ = rotation; }

    /// 0 on the ground.
    constexpr double flyTime() const { return flyTime_; }
    constexpr int backFlips() const { return countFlips(startFlyAngle_ - minFlyAngle_); }
    constexpr int frontFlips() const { return countFlips(maxFlyAngle_ - startFlyAngle_); }

private:
    double flyTime_ = 0;
    double startFlyAngle_ = 0;
    double minFlyAngle_ = 0;
    double maxFlyAngle_ = 0;
};

} // namespace vrombo
