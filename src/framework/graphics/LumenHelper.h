#pragma once

#include "base/Rect.h"
#include "engine/render/Bitmap.h"

#include <optional>

namespace vrombo {

class DisplayObject;

namespace LumenHelper {

/// What the GPU draws for `sprite` alone, on black, inside `gRect` of its parent's space. The bitmap is as large as the
/// sprite's own bounds and transparent wherever `gRect` does not reach. None without a sprite.
std::optional<Bitmap> copyAsBitmapData(DisplayObject* sprite, const Rect& gRect);

} // namespace LumenHelper
} // namespace vrombo
