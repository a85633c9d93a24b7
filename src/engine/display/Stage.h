#pragma once

#include "engine/app/Keys.h"
#include "engine/display/Sprite.h"

namespace vrombo {

/// The top of a display tree. Whatever its logical size, it is scaled to fit the window.
class Stage : public Sprite {
public:
    explicit Stage(Vec2 size) : size_(size) {}

    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }

    Signal<KeyEvent&> keyDown;
    Signal<KeyEvent&> keyUp;

private:
    Vec2 size_;
};

} // namespace vrombo
