/*
 * Owns the tweens and drives each through delay, start and steps. They are held by pointer, so a
 * reference stays good when a callback adds a tween and the list grows. Dead ones are erased only
 * after the loop, which keeps its indices valid.
 */
#include "engine/tween/Tweener.h"

namespace vrombo {

Tween& Tweener::add(const Scope& target, DisplayObject* node, double seconds) {
    return *tweens_.emplace_back(std::make_unique<Tween>(target, node, seconds));
}

void Tweener::killTweensOf(const Scope& target) {
    for (const auto& tween : tweens_)
        if (target.issued(tween->target_))
            tween->kill();
}

void Tweener::advanceTime(double seconds) {
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (!tween.isAlive() || !tween.advance(seconds))
            continue;
        if (!tween.started_)
            start(tween);
        tween.step();
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->isAlive(); });
}

// `tween` is not marked as started yet, so it is skipped here and does not yield to itself.
void Tweener::start(Tween& tween) {
    for (const auto& running : tweens_)
        if (running->isAlive() && running->started_)
            running->yieldTo(tween);
    tween.start();
}

} // namespace vrombo
