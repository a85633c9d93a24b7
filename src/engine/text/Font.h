#pragma once

#include "base/Bytes.h"
#include "engine/text/GlyphAtlas.h"

#include <map>
#include <string>

namespace vrombo {

/// One typeface. Its metrics are unhinted fractions of the font size, so text is laid out alike at every resolution.
class Font {
public:
    /// `file` must outlive the font. Throws if it is not a scalable font.
    Font(std::string family, ByteView file, GlyphAtlas& atlas);
    ~Font();

    const std::string& family() const { return family_; }

    double advance(char32_t character) const;
    double kerning(char32_t left, char32_t right) const;
    double capHeight() const { return capHeight_; }

    /// A character for a pen that stands `shift`, a fraction of a pixel, to the right of a pixel's corner.
    GlyphBitmap rasterize(char32_t character, double pixelSize, double shift = 0);
    /// The same from the glyph atlas, to which it is added on first use.
    const AtlasGlyph& atlasGlyph(char32_t character, double pixelSize);

private:
    struct Face;
    using GlyphKey = std::pair<int, char32_t>; ///< size in quarter pixels, character

    std::string family_;
    std::unique_ptr<Face> face_;
    double capHeight_ = 0;
    GlyphAtlas& atlas_;
    std::map<GlyphKey, AtlasGlyph> glyphs_;
};

} // namespace vrombo
