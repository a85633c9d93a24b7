#pragma once

#include "bake/art/Bitmap.h"

#include <span>

namespace vrombo::bake {

struct Packing {
    int width = 1;
    int height = 1;
    std::vector<PixelBox> boxes; ///< in the order in which they were given
};

/// Finds places for boxes of the given sizes on a sheet of the least area, at most 2048 pixels a side if that will do.
/// Throws `Error` when they do not fit 4096 x 4096, the largest texture that every device takes.
Packing pack(std::span<const PixelBox> sizes);

} // namespace vrombo::bake
