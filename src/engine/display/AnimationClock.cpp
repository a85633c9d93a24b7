/*
 * Advances the registered animations first and then runs the delayed calls that have fallen due.
 * An animation and its clock point at each other, and adding, removing and purging keep both sides
 * in step.
 */
#include "engine/display/AnimationClock.h"

#include <algorithm>

namespace vrombo {
namespace {

/// Sixty sixtieths must count as a second, whichever way their sum was rounded.
constexpr double ROUNDING = 1e-9; // s

} // namespace

void Animated::leaveClock() {
    if (clock_)
        clock_->remove(*this);
}

void AnimationClock::add(Animated& animated) {
    if (contains(animated))
        return;
    animated.leaveClock();
    animated.clock_ = this;
    animations_.push_back(&animated);
}

void AnimationClock::remove(Animated& animated) {
    if (!contains(animated))
        return;
    // The slot is emptied, not erased, because `advanceTime` may be walking the list by index.
    animated.clock_ = nullptr;
    *std::ranges::find(animations_, &animated) = nullptr;
}

void AnimationClock::delayCall(const Scope& owner, double seconds, std::function<void()> callback) {
    const double due = now_ + std::max(0.0, seconds);
    // Inserting after equal times keeps calls with the same due time in the order they were made.
    calls_.insert(std::ranges::upper_bound(calls_, due, {}, &DelayedCall::due),
                  {due, advances_, {owner, std::move(callback)}});
}

void AnimationClock::purge() {
    for (Animated*& animated : animations_)
        if (animated)
            std::exchange(animated, nullptr)->clock_ = nullptr;
    std::exchange(calls_, {}); // what the callbacks captured may use this clock as it is destroyed
}

void AnimationClock::advanceTime(double seconds) {
    now_ += seconds;
    ++advances_;
    std::erase(animations_, nullptr);
    // The count is fixed beforehand, so animations added on the way wait for the next advance.
    for (std::size_t i = 0, count = animations_.size(); i < count; ++i)
        if (Animated* animated = animations_[i])
            animated->advanceTime(seconds);
    runDueCalls();
}

void AnimationClock::runDueCalls() {
    // A call made during this advance waits for the next, or a callback that renews itself with
    // zero delay would loop forever.
    while (!calls_.empty() && calls_.front().due <= now_ + ROUNDING && calls_.front().madeInAdvance != advances_) {
        const Callback<> callback = std::move(calls_.front().callback);
        calls_.erase(calls_.begin());
        callback();
    }
}

std::size_t AnimationClock::size() const {
    return std::ranges::count_if(animations_, [](const Animated* animated) { return animated != nullptr; }) +
           std::ranges::count_if(calls_, [](const DelayedCall& call) { return static_cast<bool>(call.callback); });
}

} // namespace vrombo
