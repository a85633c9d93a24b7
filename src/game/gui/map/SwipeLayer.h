#pragma once

#include "engine/display/Sprite.h"
#include "game/gui/map/Swipe.h"

#include <cstdint>

namespace vrombo {

/// A container that a finger scrolls sideways. Its children see a touch before it does, so when that touch ends they
/// can still ask whether it was a tap.
class SwipeLayer : public Sprite {
public:
    SwipeLayer(double minX, double maxX);

    /// As near to `target` as the bounds allow.
    void scrollTo(double target);

    /// The touch has moved sideways.
    bool skipTouch() const { return swipe_.dragged(); }
    /// How long the finger has been down, in ms.
    std::int64_t touchTime() const;

private:
    void follow(const Touch& touch);

    Swipe swipe_;
    std::optional<int> swipeId_;
    std::int64_t swipeTime_ = 0; // ms since launch
};

} // namespace vrombo
