#pragma once

#include "base/Callback.h"

#include <functional>
#include <vector>

namespace vrombo {

class AnimationClock;

/// Something that a clock can advance. It is on one clock at most, and leaves it when destroyed.
class Animated {
public:
    Animated() = default;
    Animated(const Animated&) = delete;
    Animated& operator=(const Animated&) = delete;
    virtual ~Animated() { leaveClock(); }

    virtual void advanceTime(double seconds) = 0;

    void leaveClock();

private:
    friend class AnimationClock;

    AnimationClock* clock_ = nullptr;
};

/// Passes time on to animations and delayed calls. The device has one that runs in real time; a game may keep others
/// and advance them itself. Anything may be added or removed while the clock advances; what is added starts with the
/// next advance.
class AnimationClock {
public:
    AnimationClock() = default;
    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;
    ~AnimationClock() { purge(); }

    /// The clock does not own `animated`. Adding twice is adding once.
    void add(Animated& animated);
    void remove(Animated& animated);
    bool contains(const Animated& animated) const { return animated.clock_ == this; }

    /// Calls `callback` once, `seconds` from now, unless `owner` has ended by then. Calls that fall due in the same
    /// advance run in the order of their times.
    void delayCall(const Scope& owner, double seconds, std::function<void()> callback);

    /// Drops every animation and every delayed call.
    void purge();

    void advanceTime(double seconds);

    /// Animations and delayed calls that are waiting for time.
    std::size_t size() const;

private:
    struct DelayedCall {
        double due;
        std::size_t madeInAdvance;
        Callback<> callback;
    };

    void runDueCalls();

    std::vector<Animated*> animations_; ///< a removed one leaves a null until the next advance
    std::vector<DelayedCall> calls_;    ///< soonest first
    double now_ = 0;
    std::size_t advances_ = 0;
};

} // namespace vrombo
