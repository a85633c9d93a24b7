#pragma once

#include "engine/text/Filter.h"

namespace vrombo {

class Font;
struct TextLayout;

struct TextPicture {
    Bitmap bitmap;
    Vec2 corner; ///< where its top-left corner lies in the text's box, in whole pixels of the bitmap
};

/// Renders laid-out text with its filters, at `scale` pixels per logical pixel.
TextPicture paintText(Font& font, const TextLayout& layout, double fontSize, Color color,
                      std::span<const Filter> filters, double scale);

} // namespace vrombo
