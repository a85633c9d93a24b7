#include "engine/app/FramePacer.h"

#include <algorithm>

namespace vrombo {
namespace {

/// A longer delay is written off: hurrying through it would be worse than the stall.
constexpr double MAX_LAG = 0.1; // s
/// However long a stall was, animations jump no further than this.
constexpr double MAX_FRAME_TIME = 0.25; // s
constexpr int MAX_SKIPPED_IN_A_ROW = 3;

} // namespace

double FramePacer::nextFrame(double now) {
    const double previous = due_;
    due_ += period_;
    if (now - due_ <= MAX_LAG)
        return period_;
    due_ = now;
    return std::min(now - previous, MAX_FRAME_TIME);
}

bool FramePacer::shouldDraw(double now) {
    const bool nextIsDue = now - due_ > period_;
    skipped_ = nextIsDue && skipped_ < MAX_SKIPPED_IN_A_ROW ? skipped_ + 1 : 0;
    return skipped_ == 0;
}

} // namespace vrombo
