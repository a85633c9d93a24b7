#pragma once

#include "engine/display/AnimationClock.h"
#include "engine/tween/Tween.h"

namespace vrombo {

/// Runs the tweens in the order they were made.
class Tweener final : public Animated {
public:
    /// `node` is null, or the display object whose scope `target` is.
    Tween& add(const Scope& target, DisplayObject* node, double seconds);
    void killTweensOf(const Scope& target);

    /// Tweens that callbacks add meanwhile wait for the next call.
    void advanceTime(double seconds) override;

private:
    void start(Tween& tween);

    std::vector<std::unique_ptr<Tween>> tweens_;
};

} // namespace vrombo
