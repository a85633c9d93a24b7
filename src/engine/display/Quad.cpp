/*
 * Paints one colour over a rectangle that starts at the origin, and measures that same rectangle.
 */
#include "engine/display/Quad.h"

#include "engine/render/Painter.h"

namespace vrombo {

void Quad::draw(Painter& painter) {
    painter.drawRect({0, 0, size_.x, size_.y}, color);
}

std::optional<Rect> Quad::measure(const Transform& space) const {
    return space.apply(Rect{0, 0, size_.x, size_.y});
}

} // namespace vrombo
