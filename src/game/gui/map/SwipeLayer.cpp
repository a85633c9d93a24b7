/*
 * Feeds the moves of one finger into a Swipe and copies its position to x, at once on a drag and
 * again each frame for the glide. The Swipe owns the position: a value written straight to x is
 * lost on the next frame, so move the layer with scrollTo().
 */
#include "game/gui/map/SwipeLayer.h"

#include "engine/app/Device.h"

namespace vrombo {

SwipeLayer::SwipeLayer(double minX, double maxX) : swipe_(minX, maxX) {
    x = swipe_.position();
    touched.add(scope(), [this](const Touch& touch) { follow(touch); });
    onEnterFrame(scope(), [this](double seconds) {
        swipe_.advance(seconds);
        x = swipe_.position();
    });
}

void SwipeLayer::scrollTo(double target) {
    swipe_.moveTo(target);
    x = swipe_.position();
}

std::int64_t SwipeLayer::touchTime() const {
    return device().milliseconds() - swipeTime_;
}

void SwipeLayer::follow(const Touch& touch) {
    if (touch.began() && !swipeId_) {
        swipeId_ = touch.id;
        swipeTime_ = device().milliseconds();
        swipe_.grab();
    } else if (touch.moved() && swipeId_ == touch.id) {
        swipe_.drag(touch.position.x - touch.previous.x);
        x = swipe_.position();
    } else if (touch.ended() && swipeId_ == touch.id) {
        swipeId_.reset();
        // This clears the drag mark, so skipTouch() has to be asked before this handler gets the
        // end of the touch.
        swipe_.letGo();
    }
}

} // namespace vrombo
