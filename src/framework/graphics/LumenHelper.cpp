/*
 * Captures a sprite through the device and trims the result in two cuts.
 */
#include "framework/graphics/LumenHelper.h"

#include "base/Log.h"
#include "engine/app/Device.h"

namespace vrombo::LumenHelper {

std::optional<Bitmap> copyAsBitmapData(DisplayObject* sprite, const Rect& gRect) {
    if (!sprite)
        return std::nullopt;
    const Rect bounds = sprite->localBounds();
    const Bitmap screen = device().capture(*sprite, {gRect.x, gRect.y});
    logDebug("nat w: {} x {}", screen.width(), screen.height());
    logDebug("crop: 0, 0, {} x {}", bounds.width, bounds.height);
    // The first cut drops whatever lies beyond `gRect`, the second sets the final size: a 100 x 50
    // `gRect` and 80 x 60 bounds give 80 x 60 with the last 10 rows transparent. The casts drop
    // fractions.
    return screen.cut(0, 0, static_cast<int>(gRect.width), static_cast<int>(gRect.height))
        .cut(0, 0, static_cast<int>(bounds.width), static_cast<int>(bounds.height));
}

} // namespace vrombo::LumenHelper
