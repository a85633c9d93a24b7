/*
 * Keeps a position within bounds while a finger drags it, and lets it glide to a stop afterwards.
 * drag() moves it at once, but the speed comes from advance(), which compares the positions of two
 * frames and so has to run while the finger is down too.
 */
#include "game/gui/map/Swipe.h"

#include <algorithm>
#include <cmath>

namespace vrombo {
namespace {

constexpr double DECELERATION = 1000; // px/s^2

} // namespace

// When min exceeds max, both bounds become max and the position cannot move.
Swipe::Swipe(double min, double max) : min_(std::min(min, max)), max_(max), position_(max) {}

void Swipe::moveTo(double position) {
    position_ = std::clamp(position, min_, max_);
}

void Swipe::grab() {
    held_ = true;
    swipeX_ = position_;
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
    if (seconds <= 0)
        return;
    if (held_) {
        swipeSpeed_ = (position_ - swipeX_) / seconds;
        swipeX_ = position_;
        return;
    }
    // At 600 px/s a frame of 0.02 s leaves 580 px/s and a move of 11.6 px. copysign keeps the
    // direction while the size shrinks to 0.
    swipeSpeed_ = std::copysign(std::max(std::abs(swipeSpeed_) - DECELERATION * seconds, 0.0), swipeSpeed_);
    if (swipeSpeed_ != 0)
        moveTo(std::round(position_ + swipeSpeed_ * seconds));
}

} // namespace vrombo
