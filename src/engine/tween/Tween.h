#pragma once

#include "base/Callback.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPlugin.h"

#include <memory>
#include <vector>

namespace vrombo {

class DisplayObject;

/// An animation on the real-time clock, described in one chain of calls:
///
///     tween(*banner, 0.25).scale(1).alpha(1).ease(Ease::backOut).onComplete(scope(), [this] { hold(); });
///
/// It runs from the next frame on and dies with its target. Do not keep the reference: see `killTweensOf`.
class Tween {
public:
    Tween(const Scope& target, DisplayObject* node, double duration);

    // End values, for a tween of a display object.
    Tween& x(double end);
    Tween& y(double end);
    Tween& moveTo(double endX, double endY) { return x(endX).y(endY); }
    Tween& scaleX(double end);
    Tween& scaleY(double end);
    Tween& scale(double end) { return scaleX(end).scaleY(end); }
    Tween& alpha(double end);
    /// As `alpha`, and the object is visible exactly while its alpha is above 0.
    Tween& autoAlpha(double end);

    /// Drives a number that lives at least as long as the tween's target.
    Tween& to(double& number, double end);

    template <class Plugin, class... Args>
    Tween& with(Args&&... args) {
        plugins_.push_back(std::make_unique<Plugin>(std::forward<Args>(args)...));
        return *this;
    }

    /// `Ease::quadOut` unless this says otherwise.
    Tween& ease(Easing easing);
    Tween& delay(double seconds);
    /// Runs `times` more, each run the reverse of the one before: once is there and back again.
    Tween& repeatReversed(int times = 1);

    /// After every step, the last one included.
    Tween& onUpdate(const Scope& owner, std::function<void()> function);
    /// Not called for a tween that is killed, or whose every property a later tween has taken over.
    Tween& onComplete(const Scope& owner, std::function<void()> function);

private:
    friend class Tweener;

    bool isAlive() const { return target_.alive(); }
    void kill() { target_ = {}; }
    /// Lets time pass; true when the delay is over.
    bool advance(double seconds);
    void start();
    void yieldTo(const Tween& later);
    void step();
    DisplayObject& node() const;

    Ticket target_;
    DisplayObject* node_;
    double duration_; // s, of one run
    double time_ = 0; // s, negative during the delay
    int repeats_ = 0;
    bool started_ = false;
    Easing easing_ = Ease::quadOut;
    std::vector<std::unique_ptr<TweenPlugin>> plugins_;
    Callback<> onUpdate_;
    Callback<> onComplete_;
};

/// Animates a display object for that many seconds.
Tween& tween(DisplayObject& target, double seconds);
/// Animates plain numbers and plug-ins on behalf of the scope's holder.
Tween& tween(const Scope& target, double seconds);

/// Every value stays where it is, and no callback runs. A display object and its scope are the same target.
void killTweensOf(DisplayObject& target);
void killTweensOf(const Scope& target);

} // namespace vrombo
