/*
 * Places, measures and draws a picture. Transforms are chained up through the parents, while
 * painting and painted bounds are left to the subclass. Filters widen the bounds and send drawing
 * through a separate layer.
 */
#include "framework/graphics/Picture.h"

#include "base/Math.h"
#include "framework/graphics/DisplayUtil.h"
#include "framework/graphics/PictureContainer.h"

namespace vrombo {

Transform Picture::transform() const {
    return Transform::placing({x, y}, toRadians(rotation), {scaleX, scaleY});
}

Transform Picture::transformTo(const Picture& other) const {
    if (&other == this)
        return {};
    if (&other == parent_)
        return transform();
    // Up to the root, then down into `other`, which has to hang under the same root.
    return other.transformToRoot().inverted() * transformToRoot();
}

Transform Picture::transformToRoot() const {
    // The root's own placement is left out, so root space is the space inside it.
    return parent_ ? parent_->transformToRoot() * transform() : Transform{};
}

Rect Picture::fullBounds(const Transform& space) const {
    return filteredBounds(DisplayUtil::getSafePixelRect(paintedBounds(space)), filters);
}

void Picture::draw(Bitmap& target, const Transform& space) const {
    if (!visible)
        return;
    if (filters.empty()) {
        paint(target, space);
        return;
    }

    // The layer covers the filters' margins as well, and keeps them off what `target` already
    // shows.
    const Rect area = DisplayUtil::getSafePixelRect(fullBounds(space));
    Bitmap layer(static_cast<int>(area.width), static_cast<int>(area.height));
    paint(layer, Transform::translation({-area.x, -area.y}) * space);
    applyFilters(layer, filters);
    // Shifts the layer back into place: if `area.x` is -5, layer column 5 lands on target column
    // 0.
    const Bitmap aligned =
        layer.cut(static_cast<int>(-area.x), static_cast<int>(-area.y), target.width(), target.height());
    std::ranges::transform(aligned.pixels(), target.pixels(), target.pixels().begin(), over);
}

} // namespace vrombo
