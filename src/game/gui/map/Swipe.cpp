#include "game/gui/map/Swipe.h"

#include <algorithm>
#include <cmath>

namespace vrombo {
namespace {

constexpr double DECELERATION = 1000; // px/s^2

} // namespace

Swipe::Swipe(double min, double max) : min_(std::min(min, max)), max_(max), position_(max) {}

void Swipe::moveTo(double position) {
    position_ = std::clamp(position, min_, max_);
}

void Swipe::grab() {
    held_ = true;
    lastFramePosition_ = position_;
}

void Swipe::drag(double dx) {
    moveTo(position_ + dx);
    dragged_ = dragged_ || dx != 0;
}

void Swipe::letGo() {
    held_ = false;
    dragged_ = false;
}

void Swipe::advance(double seconds) {
    if (seconds <= 0) {
        return;
    }
    if (held_) {
        speed_ = (position_ - lastFramePosition_) / seconds;
        lastFramePosition_ = position_;
        return;
    }
    speed_ = std::copysign(std::max(std::abs(speed_) - DECELERATION * seconds, 0.0), speed_);
    if (speed_ != 0) {
        moveTo(std::round(position_ + speed_ * seconds));
    }
}

} // namespace vrombo
