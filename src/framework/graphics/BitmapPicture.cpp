/*
 * Paints backwards: each target pixel is mapped into the bitmap and takes the pixel found there,
 * so enlarging leaves no gaps.
 */
#include "framework/graphics/BitmapPicture.h"

namespace vrombo {

Rect BitmapPicture::bounds(const Transform& space) const {
    return space.apply(bitmap_.rect());
}

void BitmapPicture::paint(Bitmap& target, const Transform& space) const {
    const Transform toSource = space.inverted();
    for (int row = 0; row < target.height(); ++row) {
        for (int column = 0; column < target.width(); ++column) {
            // Samples at the pixel's centre: at double size, column 3 gives 3.5 / 2 = 1.75, so
            // source column 1. The bounds test comes before the cast, which would turn -0.5 into
            // 0.
            const Vec2 source = toSource.apply(Vec2{column + 0.5, row + 0.5});
            if (bitmap_.rect().contains(source))
                target.at(column, row) =
                    over(bitmap_.at(static_cast<int>(source.x), static_cast<int>(source.y)), target.at(column, row));
        }
    }
}

} // namespace vrombo
