/*
 * Turns a tween's clock into progress and hands that to the plug-ins, which write the values. The
 * chained setters only fill in the description; nothing moves until the tweener calls `advance`,
 * then `start` once when the delay is over, then `step`. `start` reads the start values, so it has
 * to come before the first `step`. An empty `target_` marks the tween as dead, whether it was
 * killed, completed or taken over.
 */
#include "engine/tween/Tween.h"

#include "base/Error.h"
#include "engine/app/Device.h"
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>

namespace vrombo {
namespace {

/// Fifteen sixtieths do not quite add up to a quarter; without this slack such a tween would end a frame late.
constexpr double TIME_SLACK = 1e-9; // s

class NumberPlugin : public TweenPlugin {
public:
    NumberPlugin(double& number, double end) : number_(number), end_(end) {}

    void start() override { start_ = number_; }
    // `lerp` gives exactly `end_` at 1 and goes past it when an easing overshoots.
    void setProgress(double progress) override { number_ = std::lerp(start_, end_, progress); }
    const double* overwrittenProperty() const override { return &number_; }

private:
    double& number_;
    double start_ = 0;
    double end_;
};

// Reports the address of `alpha`, as a plain alpha tween does, so either kind can take over the
// other.
class AutoAlphaPlugin final : public NumberPlugin {
public:
    AutoAlphaPlugin(DisplayObject& node, double end) : NumberPlugin(node.alpha, end), node_(node) {}

    void setProgress(double progress) override {
        NumberPlugin::setProgress(progress);
        node_.visible = node_.alpha > 0;
    }

private:
    DisplayObject& node_;
};

} // namespace

Tween::Tween(const Scope& target, DisplayObject* node, double duration)
    : target_(target.ticket()), node_(node), duration_(duration) {}

Tween& Tween::x(double end) {
    return to(node().x, end);
}

Tween& Tween::y(double end) {
    return to(node().y, end);
}

Tween& Tween::scaleX(double end) {
    return to(node().scaleX, end);
}

Tween& Tween::scaleY(double end) {
    return to(node().scaleY, end);
}

Tween& Tween::alpha(double end) {
    return to(node().alpha, end);
}

Tween& Tween::autoAlpha(double end) {
    return with<AutoAlphaPlugin>(node(), end);
}

Tween& Tween::to(double& number, double end) {
    return with<NumberPlugin>(number, end);
}

Tween& Tween::ease(Easing easing) {
    easing_ = easing;
    return *this;
}

Tween& Tween::delay(double seconds) {
    // Time left over from the delay counts: with a delay of 0.1 s and frames of 0.03 s, the first
    // step is already 0.02 s into the run.
    time_ = -seconds;
    return *this;
}

Tween& Tween::repeatReversed(int times) {
    repeats_ = times;
    return *this;
}

Tween& Tween::onUpdate(const Scope& owner, std::function<void()> function) {
    onUpdate_ = {owner, std::move(function)};
    return *this;
}

Tween& Tween::onComplete(const Scope& owner, std::function<void()> function) {
    onComplete_ = {owner, std::move(function)};
    return *this;
}

DisplayObject& Tween::node() const {
    if (!node_)
        throw Error("only the tween of a display object can drive a pose");
    return *node_;
}

bool Tween::advance(double seconds) {
    time_ += seconds;
    return time_ > -TIME_SLACK;
}

void Tween::start() {
    started_ = true;
    for (const auto& plugin : plugins_)
        plugin->start();
}

// Drops the plug-ins whose property `later` writes too. Null is ruled out first, or plug-ins that
// name no property would seem to clash with each other. A tween without plug-ins has nothing to
// erase and so lives on for its callbacks.
void Tween::yieldTo(const Tween& later) {
    const auto isTakenOver = [&](const auto& plugin) {
        const double* property = plugin->overwrittenProperty();
        return property && std::ranges::count(later.plugins_, property, &TweenPlugin::overwrittenProperty) > 0;
    };
    if (std::erase_if(plugins_, isTakenOver) > 0 && plugins_.empty())
        kill();
}

void Tween::step() {
    const double allRuns = repeats_ + 1;
    // A duration of 0 is finished at its first step, so the division below is not reached.
    const bool finished = time_ + TIME_SLACK >= allRuns * duration_;
    const double runs = finished ? allRuns : std::max(0.0, time_) / duration_;
    // With one repeat and a duration of 2 s, 2.5 s is 1.25 runs and a share of 0.75; at 4 s the
    // share is 0, back at the start.
    const double share = 1 - std::abs(1 - std::fmod(runs, 2)); // up on the even runs, down on the odd ones
    for (const auto& plugin : plugins_)
        plugin->setProgress(easing_(share));

    onUpdate_();
    // `onUpdate_` may have killed the tween, which then must not complete.
    if (finished && isAlive()) {
        kill();
        onComplete_.fire();
    }
}

Tween& tween(DisplayObject& target, double seconds) {
    return device().tweens().add(target.scope(), &target, seconds);
}

Tween& tween(const Scope& target, double seconds) {
    return device().tweens().add(target, nullptr, seconds);
}

void killTweensOf(DisplayObject& target) {
    killTweensOf(target.scope());
}

void killTweensOf(const Scope& target) {
    if (hasDevice())
        device().tweens().killTweensOf(target);
}

} // namespace vrombo
