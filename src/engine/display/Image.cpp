/*
 * Draws a texture at the object's own origin and measures it there; without a texture there is
 * neither drawing nor bounds.
 */
#include "engine/display/Image.h"

#include "engine/render/Painter.h"

namespace vrombo {

void Image::draw(Painter& painter) {
    if (texture_)
        painter.drawTexture(*texture_);
}

std::optional<Rect> Image::measure(const Transform& space) const {
    if (!texture_)
        return std::nullopt;
    return space.apply(Rect{0, 0, texture_->width(), texture_->height()});
}

} // namespace vrombo
