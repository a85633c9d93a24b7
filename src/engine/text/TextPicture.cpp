/*
 * Rasterizes the placed glyphs, finds the area that they and their filters cover, stamps them on a
 * canvas of that size and filters it. Glyph positions are in fine pixels, of which there are two
 * per output pixel when a filter is hard, while the corner is in output pixels.
 */
#include "engine/text/TextPicture.h"

#include "base/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace vrombo {
namespace {

/// A strong filter has a hard edge. It is smoothed by working at twice the resolution.
constexpr double HARD_STRENGTH = 3;

void stamp(Bitmap& canvas, const GlyphBitmap& glyph, int left, int top, Color color) {
    for (int y = 0; y < glyph.bitmap.height(); ++y) {
        for (int x = 0; x < glyph.bitmap.width(); ++x) {
            Pixel& pixel = canvas.at(left + x, top + y);
            // Blended over what is there, so that overlapping neighbours do not erase each other.
            if (const std::uint8_t coverage = glyph.bitmap.at(x, y).a)
                pixel = over(Pixel::of(color, coverage / 255.0), pixel);
        }
    }
}

} // namespace

TextPicture paintText(Font& font, const TextLayout& layout, double fontSize, Color color,
                      std::span<const Filter> filters, double scale) {
    const bool hard =
        std::ranges::any_of(filters, [](const Filter& filter) { return filter.strength > HARD_STRENGTH; });
    const int samples = hard ? 2 : 1;
    const double fine = scale * samples;

    std::vector<GlyphBitmap> glyphs;
    Rect ink;
    for (const auto& [character, pen] : layout.glyphs) {
        // The whole part places the bitmap and the fraction goes into the rasterizing: a pen at
        // 10.3 gives 10 and a shift of 0.3.
        const double x = std::floor(pen.x * fine);
        GlyphBitmap glyph = font.rasterize(character, fontSize * fine, pen.x * fine - x);
        if (glyph.bitmap.empty())
            continue;
        glyph.left += static_cast<int>(x);
        // Baselines snap to whole output pixels, even at double resolution: 7.4 at a scale of 1
        // with two samples becomes 14 fine pixels.
        glyph.top += static_cast<int>(std::lround(pen.y * scale)) * samples;
        ink = ink.united(
            {glyph.left / fine, glyph.top / fine, glyph.bitmap.width() / fine, glyph.bitmap.height() / fine});
        glyphs.push_back(std::move(glyph));
    }

    const Rect area = Transform::scaling({scale, scale}).apply(filteredBounds(ink, filters)).inflated(2);
    const Vec2 corner{std::floor(area.x), std::floor(area.y)};
    // Sized in output pixels first, so that both sides are multiples of samples and halving comes
    // out even.
    Bitmap canvas(static_cast<int>(std::ceil(area.right() - corner.x)) * samples,
                  static_cast<int>(std::ceil(area.bottom() - corner.y)) * samples);
    for (const GlyphBitmap& glyph : glyphs)
        stamp(canvas, glyph, glyph.left - static_cast<int>(corner.x) * samples,
              glyph.top - static_cast<int>(corner.y) * samples, color);
    applyFilters(canvas, filters, fine);
    return {hard ? canvas.halved() : std::move(canvas), corner};
}

} // namespace vrombo
