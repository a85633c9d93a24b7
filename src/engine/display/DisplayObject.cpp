/*
 * Implements the pose, bounds, hit testing, listeners and disposal that display objects share.
 * Subclasses supply `measure` and `draw`; the bounds come from measuring through a suitable
 * transform, and rendering wraps `draw` in the pose. Transforms and the stage are worked out by
 * walking up the parents on each call, so nothing needs refreshing when a pose changes.
 */
#include "engine/display/DisplayObject.h"

#include "engine/app/Device.h"
#include "engine/display/Stage.h"
#include "engine/render/Painter.h"

namespace vrombo {

DisplayObject::~DisplayObject() = default;

void DisplayObject::centerPivot() {
    setPivot(localBounds().center());
}

void DisplayObject::setWidth(double width) {
    // An object without extent keeps its scale, which avoids a division by zero. With a natural
    // width of 50 and `scaleX` at -1, asking for 100 gives -2.
    if (const double natural = localBounds().width; natural > 0)
        scaleX = std::copysign(width / natural, scaleX);
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0)
        scaleY = std::copysign(height / natural, scaleY);
}

Rect DisplayObject::localBounds() const {
    return measure({}).value_or(Rect{});
}

Rect DisplayObject::bounds() const {
    return measure(transform()).value_or(Rect{x, y});
}

Rect DisplayObject::globalBounds() const {
    const Transform space = globalTransform();
    return measure(space).value_or(Rect{space.tx, space.ty});
}

Transform DisplayObject::transform() const {
    return Transform::placing({x, y}, rotation, {scaleX, scaleY}, {pivotX, pivotY});
}

Transform DisplayObject::globalTransform() const {
    return parent_ ? parent_->globalTransform() * transform() : transform();
}

Vec2 DisplayObject::localToGlobal(Vec2 point) const {
    return globalTransform().apply(point);
}

Vec2 DisplayObject::globalToLocal(Vec2 point) const {
    return globalTransform().inverted().apply(point);
}

Stage* DisplayObject::stage() const {
    auto* top = const_cast<DisplayObject*>(this);
    while (top->parent_)
        top = top->parent_;
    // Null if the topmost ancestor is not a stage, as in a detached tree.
    return dynamic_cast<Stage*>(top);
}

void DisplayObject::removeFromParent() {
    if (parent_)
        parent_->removeChild(*this);
}

DisplayObject* DisplayObject::hitTest(Vec2 point) {
    return visible && touchable && point.isFinite() ? pick(point) : nullptr;
}

DisplayObject* DisplayObject::pick(Vec2 point) {
    return localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::onEnterFrame(const Scope& owner, std::function<void(double)> listener) {
    device().enterFrame.add(owner, [this, life = life_.ticket(), listener = std::move(listener)](double seconds) {
        // The ticket must be tested first: `owner` may outlast this object, and `stage()` reads
        // its members.
        if (life.alive() && stage())
            listener(seconds);
    });
}

void DisplayObject::onTouchBegan(const Scope& owner, std::function<void()> listener) {
    touched.add(owner, [listener = std::move(listener)](const Touch& touch) {
        if (touch.began())
            listener();
    });
}

void DisplayObject::dispose() {
    if (std::exchange(disposed_, true))
        return;
    // Holds the object through the steps below, since leaving the parent may drop its last other
    // owner. The graveyard then takes over this reference.
    const DisplayObjectPtr self = weak_from_this().lock(); // null when called from a destructor
    scope_.close();
    life_.close();
    touched.removeAll();
    onDispose();
    disposeDescendants();
    removeFromParent();
    if (self && hasDevice())
        device().graveyard().bury(self);
}

void DisplayObject::render(Painter& painter) {
    // Written this way round, the test also rejects an alpha that is not a number.
    if (!visible || !(alpha > 0))
        return;
    const Painter::Nested pose(painter, transform(), alpha, blendMode);
    draw(painter);
}

} // namespace vrombo
