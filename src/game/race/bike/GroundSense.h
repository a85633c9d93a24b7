#pragma once

#include "game/race/bike/Timing.h"

namespace vrombo {

/// Reports ground for a while after the contact has ended, so that bumps are not flights.
class GroundSense {
public:
    /// `delay` is in seconds.
    explicit constexpr GroundSense(double delay) : delay_(delay) {}

    constexpr void update(bool touching, double time) {
        touching_ = touching;
        timeLeft_ = touching ? delay_ : timeLeft_ - time;
    }

    constexpr bool hasGround() const { return exceeds(timeLeft_, 0); }
    /// In the last step itself.
    constexpr bool isTouching() const { return touching_; }

private:
    double delay_;
    double timeLeft_ = 0;
    bool touching_ = false;
};

} // namespace vrombo
