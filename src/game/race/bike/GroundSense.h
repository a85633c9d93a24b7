#pragma once

#include "game/race/world/Timing.h"

namespace vrombo {

/// Reports ground for a while after the contact has ended, so that bumps are not flights.
class GroundSense {
public:
    /// `delay` is in seconds.
    explicit constexpr GroundSense(double delay) : delay_(delay) {}

    constexpr void update(bool touching, double time) {
        touching_ = touching;
        endGroundCollisionDelay_ = touching ? delay_ : endGroundCollisionDelay_ - time;
    }

    constexpr bool hasGround() const { return !isUp(endGroundCollisionDelay_); }
    /// In the last step itself.
    constexpr bool isTouching() const { return touching_; }

private:
    double delay_;
    double endGroundCollisionDelay_ = 0;
    bool touching_ = false;
};

} // namespace vrombo
