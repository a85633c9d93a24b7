#pragma once

#include "base/Rect.h"
#include "engine/text/Align.h"

#include <string_view>
#include <vector>

namespace vrombo {

class Font;

struct TextFormat {
    double fontSize = 12;
    Vec2 box;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
};

struct PlacedGlyph {
    char32_t character = 0;
    Vec2 pen; ///< on the baseline
};

/// Where the characters of a text go in its box, in logical pixels.
///
/// All fonts get the same line height, with their capitals in the middle of the line: their own ascents differ too
/// much for a centred caption to look centred.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs; ///< without the blanks
    Rect bounds;

    /// Replaces the content, reusing its memory. A word wider than the box gets a line of its own and is not broken.
    void arrange(const Font& font, std::string_view text, const TextFormat& format);
};

} // namespace vrombo
