/*
 * Moves a share between 0 and 1 at each update and converts it into a playback rate.
 */
#include "game/states/EngineTone.h"

#include <algorithm>
#include <cmath>

namespace vrombo {

void EngineTone::update(bool throttle, double wheelSpeed, double time) {
    const double maxChange = time * tuning_.fadeSpeed;
    if (throttle) {
        // With prevPart_ 0.2 and maxChange 0.05, a wheel at maxAngVel gives 0.25, but one at a
        // tenth of it gives 0.1 at once.
        prevPart_ = std::min({std::abs(wheelSpeed) / tuning_.maxAngVel, prevPart_ + maxChange, 1.0});
        pitchPlaying_ = true;
    } else if (pitchPlaying_) {
        prevPart_ = std::max(prevPart_ - maxChange, 0.0);
        pitchPlaying_ = prevPart_ > 0;
    }
}

std::optional<double> EngineTone::rate() const {
    if (!pitchPlaying_)
        return std::nullopt;
    return tuning_.minPitch + prevPart_ * tuning_.deltaPitch;
}

} // namespace vrombo
