#include "engine/text/GlyphAtlas.h"

#include "engine/render/Surface.h"

#include <utility>

namespace vrombo {
namespace {

constexpr int PAGE_SIDE = 512; // px
/// Clear pixels on every side of a glyph. The first is drawn with it, so that its edge fades when it is scaled.
constexpr int PADDING = 2; // px

} // namespace

struct GlyphAtlas::Page {
    explicit Page(int side) : pixels(side, side), surface(pixels.size(), [this] { return pixels; }) {}

    /// Moves to a place that has room for the size, if there is one.
    bool makeRoom(int width, int height) {
        if (x + width > pixels.width()) {
            x = 0;
            y += std::exchange(shelfHeight, 0);
        }
        return x + width <= pixels.width() && y + height <= pixels.height();
    }

    Bitmap pixels;
    Surface surface;
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
};

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

AtlasGlyph GlyphAtlas::add(const GlyphBitmap& glyph) {
    const Bitmap& bitmap = glyph.bitmap;
    const int width = bitmap.width() + 2 * PADDING;
    const int height = bitmap.height() + 2 * PADDING;
    if (pages_.empty() || !pages_.back()->makeRoom(width, height))
        pages_.push_back(std::make_unique<Page>(std::max({PAGE_SIDE, width, height})));

    Page& page = *pages_.back();
    const int left = page.x + PADDING;
    const int top = page.y + PADDING;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            page.pixels.at(left + x, top + y) = bitmap.at(x, y);
    page.x += width;
    page.shelfHeight = std::max(page.shelfHeight, height);
    page.surface.invalidate();

    const double side = page.pixels.width();
    const Rect box{glyph.left - 1.0, glyph.top - 1.0, bitmap.width() + 2.0, bitmap.height() + 2.0};
    return {&page.surface, {(left - 1) / side, (top - 1) / side, box.width / side, box.height / side}, box};
}

} // namespace vrombo
