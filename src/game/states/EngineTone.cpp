#include "game/states/EngineTone.h"

#include <algorithm>
#include <cmath>

namespace vrombo {

void EngineTone::update(bool throttle, double wheelSpeed, double time) {
    const double maxChange = time * tuning_.fadeSpeed;
    if (throttle) {
        level_ = std::min({std::abs(wheelSpeed) / tuning_.maxAngVel, level_ + maxChange, 1.0});
        sounding_ = true;
    } else if (sounding_) {
        level_ = std::max(level_ - maxChange, 0.0);
        sounding_ = level_ > 0;
    }
}

std::optional<double> EngineTone::rate() const {
    if (!sounding_) {
        return std::nullopt;
    }
    return tuning_.minPitch + level_ * tuning_.deltaPitch;
}

} // namespace vrombo
