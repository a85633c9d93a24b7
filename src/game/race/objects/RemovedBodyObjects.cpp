/*
 * Takes a prop through a settling delay, a watch on its speed and a countdown, with at most one of
 * the three advancing in an update. Once the countdown starts, switches are ignored. `restart`
 * goes back to the settling delay from any phase.
 */
#include "game/race/objects/RemovedBodyObjects.h"

#include "engine/display/DisplayObject.h"
#include "engine/physics/Body.h"
#include "game/race/world/Timing.h"

namespace vrombo {

namespace {

constexpr double KNOCK_SPEED = 100; // px/s
constexpr double FADE_TIME = 0.5;   // s

} // namespace

void RemovedBodyObjects::update(double time) {
    if (active) {
        fade(time);
    } else if (!isUp(initTimer_)) {
        initTimer_ -= time;
    } else if (body->velocity().length() > KNOCK_SPEED) {
        active = true;
        timer_ = REMOVE_TIME;
    }
}

void RemovedBodyObjects::activate(bool value) {
    if (!active)
        DynamicBodyObject::activate(value);
}

void RemovedBodyObjects::restart() {
    active = false;
    initTimer_ = INIT_TIME;
    if (graphic)
        graphic->alpha = 1;
    setVisible(true);
    DynamicBodyObject::restart();
}

void RemovedBodyObjects::fade(double time) {
    if (isUp(timer_))
        return;
    timer_ -= time;
    if (isUp(timer_)) {
        setSolid(false);
        setVisible(false);
    } else if (graphic && timer_ < FADE_TIME) {
        // The picture stays opaque until 0.5 s are left; at 0.2 s its alpha is 0.2 / 0.5 = 0.4.
        graphic->alpha = timer_ / FADE_TIME;
    }
}

} // namespace vrombo
