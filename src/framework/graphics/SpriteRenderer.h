#pragma once

#include "framework/graphics/DisplayUtil.h"
#include "framework/graphics/SpriteList.h"

#include <any>
#include <limits>

namespace vrombo {

/// A rendering that is to be done later: `method(target)`, to be kept under `key`.
struct RenderVO {
    std::string key;
    std::function<void(const std::any&)> method;
    std::any target;
};

/// Turns pictures into bitmaps.
namespace SpriteRenderer {

/// Puts the picture at (0, 0) with that scale (or its own, if `useObjectScale`) and `rotation` in degrees, and renders
/// `rect` of it, or all of it. The picture keeps that pose. An empty area gives no bitmap. Throws if `source` gives no
/// picture.
SpriteData renderDisplayObject(const PictureSource& source, double scale = 1, double rotation = 0,
                               std::optional<Rect> rect = {}, bool cropEmptySides = true, bool useObjectScale = false);

/// Renders every frame of a clip, with the clips inside it moving on by a frame each time. Throws if `source` gives no
/// clip.
SpriteList renderAnimation(const PictureSource& source, double scale = 1, double rotation = 0,
                           std::optional<Rect> rect = {}, bool cropEmptySides = true);

/// At most `num` equal cells, row by row; pixels left over at the right and the bottom are dropped.
SpriteList sliceSpriteSheet(const Bitmap& source, int cols, int rows, int num = std::numeric_limits<int>::max());

} // namespace SpriteRenderer
} // namespace vrombo
