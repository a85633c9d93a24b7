/*
 * Turns the touches on a sprite into presses. It follows one finger from its start to its end,
 * shows the held state meanwhile, and dispatches `pressed` only if the finger is lifted while the
 * button is still held.
 */
#include "engine/display/Button.h"

#include "engine/render/Painter.h"

namespace vrombo {
namespace {

constexpr double SCALE_WHEN_DOWN = 0.9;
constexpr double ALPHA_WHEN_DISABLED = 0.5;
/// A finger may slip this far off the button and still press it.
constexpr double MAX_SLIP = 40; // px

} // namespace

Button::Button(TexturePtr upTexture, TexturePtr downTexture)
    : upTexture_(std::move(upTexture)), downTexture_(std::move(downTexture)), face_(add<Image>(upTexture_)) {
    touched.add(listening_, this, &Button::follow);
}

void Button::onDispose() {
    pressed.removeAll();
    upTexture_.reset();
    downTexture_.reset();
}

void Button::follow(const Touch& touch) {
    // The first finger owns the button; others are ignored until it ends.
    if (touch.began() && !touchId_ && enabled)
        touchId_ = touch.id;
    if (touchId_ != touch.id)
        return;

    // Judged anew at each touch event, so sliding back within the margin holds the button again,
    // and hiding any ancestor lets it go.
    const bool held = usable() && globalBounds().inflated(MAX_SLIP).contains(touch.position);
    setDown(held && !touch.ended());
    if (!touch.ended())
        return;
    touchId_.reset();
    if (held && !touch.cancelled)
        pressed.dispatch();
}

void Button::setDown(bool down) {
    down_ = down;
    face_->setTexture(down && downTexture_ ? downTexture_ : upTexture_);
}

bool Button::usable() const {
    for (const DisplayObject* object = this; object; object = object->parent())
        if (!object->visible || !object->touchable)
            return false;
    return enabled && stage();
}

void Button::draw(Painter& painter) {
    const double scale = down_ && !downTexture_ ? SCALE_WHEN_DOWN : 1;
    // Shrinking about the middle of the face keeps it in place, whatever the children add to the
    // bounds.
    const Vec2 center = face_->localBounds().center();
    const Painter::Nested feedback(painter, Transform::placing(center, 0, {scale, scale}, center),
                                   enabled ? 1 : ALPHA_WHEN_DISABLED);
    Sprite::draw(painter);
}

} // namespace vrombo
