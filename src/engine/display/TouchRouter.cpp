/*
 * Turns finger events into touches and sends each one along a route fixed when the finger went
 * down, from the object hit up through its parents. Routes hold weak pointers, so they keep no
 * object alive. Listeners may call back into the router, so `fingers_` is brought up to date
 * before each delivery.
 */
#include "engine/display/TouchRouter.h"

#include "engine/display/Stage.h"

#include <algorithm>

namespace vrombo {

void TouchRouter::begin(Stage& stage, int id, Vec2 position) {
    // An id that is still down is first ended as cancelled, so that its old route gets an Ended
    // before the new Began.
    if (const auto stale = find(id); stale != fingers_.end())
        lift(stale, stale->position, true);

    auto route = std::make_shared<Route>();
    // A touch that hits nothing goes to the stage alone.
    DisplayObject* target = stage.hitTest(position);
    for (DisplayObject* object = target ? target : &stage; object; object = object->parent())
        route->push_back(object->weak_from_this());
    fingers_.push_back({id, position, route});
    deliver({id, TouchPhase::Began, position, position}, *route);
}

void TouchRouter::move(int id, Vec2 position) {
    const auto finger = find(id);
    if (finger == fingers_.end() || finger->position == position)
        return;
    // Holds the route during delivery, as a listener may lift the finger and make the iterator
    // invalid.
    const std::shared_ptr<const Route> route = finger->route;
    deliver({id, TouchPhase::Moved, position, std::exchange(finger->position, position)}, *route);
}

void TouchRouter::end(int id, Vec2 position) {
    if (const auto finger = find(id); finger != fingers_.end())
        lift(finger, position, false);
}

void TouchRouter::cancelAll() {
    while (!fingers_.empty())
        lift(fingers_.begin(), fingers_.front().position, true);
}

std::vector<TouchRouter::Finger>::iterator TouchRouter::find(int id) {
    return std::ranges::find(fingers_, id, &Finger::id);
}

void TouchRouter::lift(std::vector<Finger>::iterator finger, Vec2 position, bool cancelled) {
    // Taken out before delivery, so that a listener which ends the same id finds nothing to lift
    // twice.
    const Finger lifted = std::move(*finger);
    fingers_.erase(finger);
    deliver({lifted.id, TouchPhase::Ended, position, lifted.position, nullptr, cancelled}, *lifted.route);
}

void TouchRouter::deliver(Touch touch, const Route& route) {
    const DisplayObjectPtr target = route.front().lock();
    for (const auto& stop : route) {
        // Worked out again at each stop, because the listener before may have disposed the target.
        touch.target = target && !target->disposed() ? target.get() : nullptr;
        if (const DisplayObjectPtr object = stop.lock(); object && !object->disposed())
            object->touched.dispatch(touch);
    }
}

} // namespace vrombo
